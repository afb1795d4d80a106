#include "Announcement.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace {
constexpr const char* kNoticeName = "announcement";
} // namespace

void announce(QWidget* window, const QString& text)
{
    QWidget* top = window->window();
    QWidget* focus = QApplication::focusWidget();
    QWidget* listener = focus && focus->window() == top ? focus : top;
    // The text of a name or description change does not reach AT-SPI with every Qt
    // (Qt 6.4 sends a reference to the object instead, which Orca cannot speak); an
    // insertion carries its text, and Orca speaks inserted text that is selected
    // whole beside the focus, as it speaks a completion. A fresh notice each time: its
    // text is only inserted, with no removal of the last result told first, and the
    // same words twice are spoken twice.
    delete top->findChild<QLineEdit*>(QLatin1String(kNoticeName));
    auto* notice = new QLineEdit(listener);
    notice->setObjectName(QLatin1String(kNoticeName));
    notice->setReadOnly(true);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->hide();
    notice->setText(text);
    notice->selectAll();
}

#include "LauncherWindow.h"

#include "LaunchRule.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Picture.h"
#include "platform/Host.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr QPoint kPathLabel{31, 71};
constexpr QRect kPathField{32, 96, 336, 24};
constexpr QPoint kExampleLabel{30, 128};
constexpr QRect kOkButton{88, 168, 75, 25};
constexpr QRect kCancelButton{232, 168, 75, 25};
} // namespace

LauncherWindow::LauncherWindow(DesktopSession& session) : FramedWindow(WindowId::Launcher, session) {}

void LauncherWindow::buildOwnContents()
{
    path_ = new QLineEdit(this);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    cancel_ = new QPushButton(QStringLiteral("Annulla"), this);
    auto* label = new QLabel(QStringLiteral("Windows executable"), this);
    label->move(kPathLabel);
    auto* example = new QLabel(QStringLiteral("Example: C:\\Windows\\notepad.exe"), this);
    QFont italic = example->font();
    italic.setItalic(true);
    example->setFont(italic);
    example->move(kExampleLabel);
    path_->setGeometry(kPathField);
    path_->setAccessibleName(label->text());
    ok_->setGeometry(kOkButton);
    cancel_->setGeometry(kCancelButton);

    bindEvent(ok_, &QPushButton::clicked, this, &LauncherWindow::launch);
    connect(path_, &QLineEdit::returnPressed, ok_, &QPushButton::click);
    connect(cancel_, &QPushButton::clicked, this, &QWidget::hide);
}

void LauncherWindow::showEvent(QShowEvent* event)
{
    FramedWindow::showEvent(event);
    // Each time it opens the launcher takes a path typed at once, in place of the last.
    path_->selectAll();
    path_->setFocus();
}

void LauncherWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the launcher even while its path field has the keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        pieces().closeButton->press();
        return;
    }
    FramedWindow::keyPressEvent(event);
}

void LauncherWindow::launch()
{
    // Exactly as typed: the shell gets the whole text as one file name.
    const QString typed = path_->text();
    platform::Host& host = session().host();
    const LaunchChoice choice = chooseLaunch(typed, currentLaunchHost(), host.entries->applications());
    const bool started = choice.application.empty() ? host.shell->open(choice.path.toStdString())
                                                    : host.entries->launch(choice.application);
    checkStarted(started, typed);
}

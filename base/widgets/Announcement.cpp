#include "Announcement.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace {
// What a widget was last given to announce, to tell it from a description of its own.
constexpr char kAnnouncedProperty[] = "announcedText";

bool mayCarryAnnouncements(const QWidget* w)
{
    return w->accessibleDescription().isEmpty() ||
           w->accessibleDescription() == w->property(kAnnouncedProperty).toString();
}
} // namespace

void announce(QWidget* window, const QString& text)
{
    QWidget* target = window->window();
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == target && mayCarryAnnouncements(focus))
        target = focus;
    else if (!mayCarryAnnouncements(target))
        return;
    // Emptied first: the same words twice in a row are still a change, and spoken.
    target->setAccessibleDescription(QString());
    target->setProperty(kAnnouncedProperty, text);
    target->setAccessibleDescription(text);
}

/*
 * Keeps each notification's record in book_ and its popup and expiry timer in shown_, both under
 * the same id. notify() fills the two; clicks, actions, expiry and callers end a notification
 * through close(), which empties both. Either change runs restack(), which lays the popups out
 * again.
 */
#include "NotificationCenter.h"

#include "NotificationPopup.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

NotificationCenter::NotificationCenter(int panelBottom, platform::WindowEffects& effects, QObject* parent)
    : QObject(parent),
      panelBottom_(panelBottom),
      effects_(effects)
{
}

NotificationCenter::~NotificationCenter() = default;

unsigned NotificationCenter::notify(unsigned replacesId, Notification notification)
{
    const auto placed = book_.place(replacesId, notification);
    notification.id = placed.id;
    Shown& shown = shown_[placed.id];
    if (shown.popup) {
        // A replacement under an id still shown reuses its popup, so the signals below are
        // connected once per popup.
        shown.popup->present(notification);
    } else {
        shown.popup = std::make_unique<NotificationPopup>(notification, effects_);
        connect(shown.popup.get(), &NotificationPopup::clicked, this, [this](unsigned id) {
            invoke(id, kDefaultActionKey);
            // invoke() has already closed a non-resident notification that offers the default
            // action. What is left to close here is one without that action, or a resident one.
            if (book_.find(id))
                close(id, CloseReason::Dismissed);
        });
        connect(shown.popup.get(), &NotificationPopup::actionChosen, this, &NotificationCenter::invoke);
    }
    startExpiry(shown, notification);
    restack();
    return placed.id;
}

void NotificationCenter::startExpiry(Shown& shown, const Notification& notification)
{
    // Drops the timer of the notification being replaced, so the old time can't close the new one.
    shown.expiry.reset();
    if (!notification.expiryMs)
        return;
    shown.expiry = std::make_unique<QTimer>();
    shown.expiry->setSingleShot(true);
    connect(shown.expiry.get(), &QTimer::timeout, this,
            [this, id = notification.id] { close(id, CloseReason::Expired); });
    shown.expiry->start(*notification.expiryMs);
}

void NotificationCenter::invoke(unsigned id, const QString& key)
{
    const Notification* notification = book_.find(id);
    if (!notification)
        return;
    const bool offered =
        std::ranges::any_of(notification->actions, [&](const NotificationAction& action) { return action.key == key; });
    if (!offered)
        return;
    // Read before the signal goes out: a slot may close the notification, and the pointer into the
    // book would no longer hold.
    const bool resident = notification->resident;
    emit actionInvoked(id, key);
    if (!resident)
        close(id, CloseReason::Dismissed);
}

bool NotificationCenter::close(unsigned id, CloseReason reason)
{
    // Removal from the book comes first, so a second close of the same id returns false and closed
    // isn't emitted twice.
    if (!book_.remove(id))
        return false;
    // The popup may be the sender of the click that closes it.
    if (auto node = shown_.extract(id); node)
        node.mapped().popup.release()->deleteLater();
    restack();
    emit closed(id, reason);
    return true;
}

NotificationPopup* NotificationCenter::popup(unsigned id) const
{
    const auto it = shown_.find(id);
    return it == shown_.end() ? nullptr : it->second.popup.get();
}

QRect NotificationCenter::stackArea() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    QRect area = screen ? screen->geometry() : QRect();
    area.setTop(std::max(area.top(), panelBottom_));
    return area;
}

void NotificationCenter::restack()
{
    std::vector<QSize> sizes;
    for (unsigned id : book_.ids())
        sizes.push_back(shown_.at(id).popup->size());
    const auto places = stackPlaces(stackArea(), sizes, kGap);
    for (std::size_t i = 0; i < places.size(); ++i) {
        NotificationPopup* popup = shown_.at(book_.ids()[i]).popup.get();
        // Without a place the popup is hidden, but its notification and timer live on; a later
        // restack shows it once it gets a place.
        if (places[i]) {
            popup->move(*places[i]);
            popup->show();
        } else {
            popup->hide();
        }
    }
}

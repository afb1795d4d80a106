#pragma once
// The notifications of the desktop: the book of those shown, a popup for each,
// stacked at the top right of the primary screen under the top panel, and the
// time each has left. It tells when one closes, and why, and which action a
// click chose; the bus face (NotificationBus) passes that on.
#include "NotificationRules.h"

#include <QObject>
#include <QRect>

#include <map>
#include <memory>

class NotificationPopup;
class QTimer;
namespace platform {
class WindowEffects;
}

class NotificationCenter : public QObject {
    Q_OBJECT
public:
    // `panelBottom`: the first row under the top panel, where the stack starts.
    // `effects`: the host's, for the popups.
    NotificationCenter(int panelBottom, platform::WindowEffects& effects, QObject* parent = nullptr);
    ~NotificationCenter() override;

    // Shows a notification, or replaces the one shown under `replacesId`; its id.
    unsigned notify(unsigned replacesId, Notification notification);
    // Closes a notification shown; false when none is shown under the id.
    bool close(unsigned id, CloseReason reason);

    const NotificationBook& book() const { return book_; }
    NotificationPopup* popup(unsigned id) const;

    static constexpr int kGap = 6; // between the popups and from the screen's edges

signals:
    void closed(unsigned id, CloseReason reason);
    void actionInvoked(unsigned id, const QString& key);

private:
    struct Shown {
        std::unique_ptr<NotificationPopup> popup;
        std::unique_ptr<QTimer> expiry;
    };
    void startExpiry(Shown& shown, const Notification& notification);
    void invoke(unsigned id, const QString& key);
    void restack();
    QRect stackArea() const;

    int panelBottom_;
    platform::WindowEffects& effects_;
    NotificationBook book_;
    std::map<unsigned, Shown> shown_;
};

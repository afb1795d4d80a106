#pragma once
// One notification on the screen: its picture, summary, body and action buttons on
// the desktop's strip colour, with a red edge when it is critical. It never takes
// the focus; a click on it, or on one of its buttons, is all it reports. Screen
// readers read it as an alert, announced when it shows.
#include "NotificationRules.h"

#include <QWidget>

class EventLabel;
namespace platform {
class WindowEffects;
}
class QHBoxLayout;
class QLabel;

class NotificationPopup : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 320;

    // `effects`: the host's, which tells the window manager what the popup is.
    NotificationPopup(const Notification& notification, platform::WindowEffects& effects);

    // Shows another notification in its place (a replacement).
    void present(const Notification& notification);
    unsigned id() const { return id_; }

    // The popups' accessible face: installed once, before the first popup.
    static void installAccessibility();

signals:
    void clicked(unsigned id);
    void actionChosen(unsigned id, const QString& key);

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned id_ = 0;
    bool critical_ = false;
    QLabel* picture_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* body_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    std::vector<EventLabel*> actionButtons_;
};

// The picture a popup shows, at most `side` pixels square; null when it has none
// or it cannot be read.
QPixmap notificationPixmap(const NotificationPicture& picture, int side);

#pragma once
// The top panel, the main window: the program's icon, the menu titles
// "Applications", "Places" and "System", and the clock, across the screen. Closing
// it ends the program, leaving the host's desktop as it is.
#include "base/session/WindowId.h"

#include <QWidget>

class DesktopSession;
class EventLabel;
class Picture;
class QTime;
class QTimer;

class TopPanel : public QWidget {
    Q_OBJECT
public:
    explicit TopPanel(DesktopSession& session);

    // Highlights the menu's title and shows the menu; the other two menus close.
    void openMenu(MenuId menu);
    // A click on the free area: every menu and submenu closes, the titles stay.
    void closeAllMenus();
    // An entry of the menu (or of one of its submenus) was chosen.
    void makeTitlePlain(MenuId menu);

    EventLabel* title(MenuId menu) const;
    EventLabel* clock() const { return clock_; }
    QTimer* clockTimer() const { return clockTimer_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void tick();

    struct Title {
        MenuId menu;
        EventLabel* label;
    };

    DesktopSession& session_;
    Picture* icon_;
    std::vector<Title> titles_;
    EventLabel* clock_;
    QTimer* clockTimer_;
};

// The time of day as the user's locale writes it, with seconds, without date or zone.
QString clockText(const QTime& time);

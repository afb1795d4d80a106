#pragma once
// The top panel, the main window: the program's icon, the menu titles
// "Applications", "Places" and "System", and the clock, across the screen. Closing
// it ends the program, leaving the host's desktop as it is. With the keys, Left and
// Right move between the titles, Down or Enter opens the highlighted title's menu,
// Escape closes the menus and gives the keys back to the window that had them.
#include "base/session/WindowId.h"
#include "base/widgets/OnDemandWindow.h"

class DesktopSession;
class EventLabel;
class Picture;
enum class MenuExit;
class QTime;
class QTimer;

class TopPanel : public OnDemandWindow {
    Q_OBJECT
public:
    explicit TopPanel(DesktopSession& session);

    // Highlights the menu's title and shows the menu; the other two menus close.
    void openMenu(MenuId menu);
    // A click on the free area: every menu and submenu closes, the titles stay.
    void closeAllMenus();
    // An entry of the menu (or of one of its submenus) was chosen.
    void makeTitlePlain(MenuId menu);

    // Opens the menu from the keyboard, with the keyboard focus in it.
    void openMenuByKeyboard(MenuId menu);
    // The menu was opened from the keyboard: its title is highlighted, every other
    // menu and submenu closes.
    void menuOpenedByKeyboard(MenuId menu);
    // The keys left the menu: back to the panel, or on to a neighbouring title's menu.
    void menuLeftByKeyboard(MenuId menu, MenuExit exit);
    // The panel takes the keyboard focus with the title highlighted.
    void takeKeys(MenuId menu);
    // The title the keys start from: the last one highlighted.
    MenuId keyTitle() const { return keyTitle_; }
    // The keys go elsewhere: every menu closes and the titles are plain.
    void letGoOfKeys();

    // Puts a strip of the panel's own (the tray) with its right edge on the clock's
    // left, where it stays as it grows and shrinks.
    void addBesideClock(QWidget* strip);

    EventLabel* title(MenuId menu) const;
    EventLabel* clock() const { return built(clock_); }
    QTimer* clockTimer() const { return built(clockTimer_); }

signals:
    // Escape: the window that had the keys before the panel should have them again.
    void keysGivenBack();

protected:
    void buildOwnContents() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Across the primary screen's top, whichever screen that is now.
    void placeOnScreen();
    void tick();
    // The title `steps` places to the right of `menu`, round the three.
    MenuId neighbour(MenuId menu, int steps) const;
    void highlightTitle(MenuId menu);
    bool aMenuIsOpen();

    struct Title {
        MenuId menu;
        EventLabel* label;
    };

    DesktopSession& session_;
    Picture* icon_ = nullptr;
    std::vector<Title> titles_;
    MenuId keyTitle_ = MenuId::Applications; // the title Left, Right and Down start from
    EventLabel* clock_ = nullptr;
    QTimer* clockTimer_ = nullptr;
    QWidget* besideClock_ = nullptr;
};

// The time of day as the user's locale writes it, with seconds, without date or zone.
QString clockText(const QTime& time);
// A time format without its time-zone field: every run of "t" that stands as a word
// of its own outside quotes goes, with the blanks around it, for one blank; the ends
// are trimmed.
QString withoutTimeZone(const QString& timeFormat);

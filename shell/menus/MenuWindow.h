#pragma once
// A menu of the top panel or a submenu of the Applications menu: a borderless window
// with rows of a 48x48 icon and a caption. One implementation; the menus differ
// only in their tables. The pointer and the keys share one highlighted entry: the
// pointer highlights the entry under it, Up and Down move the highlight, Right or
// Enter opens a submenu, Left or Escape goes back, Enter chooses. The highlighted
// entry's caption holds the keyboard focus, so assistive tools follow the highlight.
#include "MenuTables.h"
#include "base/widgets/OnDemandWindow.h"

class DesktopSession;
class EventLabel;
class InstalledMenu;
class Picture;

// How the keys leave a menu of the top panel.
enum class MenuExit {
    ToPanel,  // Escape: the menu closes, the top panel takes the keys
    Previous, // Left: the menu of the title to the left opens
    Next,     // Right on an entry without a submenu: the menu to the right opens
};

class MenuWindow : public OnDemandWindow {
    Q_OBJECT
public:
    MenuWindow(const MenuTable& table, DesktopSession& session);

    const MenuTable& table() const { return table_; }

    // A menu shown comes above every window.
    void setVisible(bool visible) override;

    // Shows the menu from the keyboard (or for an assistive tool): it takes the
    // keyboard focus with its first entry highlighted, ready for the arrow keys. A
    // menu of the top panel closes the others and has its title highlighted.
    void openByKeyboard();

    // A click on an entry's caption or icon.
    void choose(int entry);
    // Enter, or an assistive tool's press: opens the entry's submenu from the
    // keyboard, or chooses the entry as a click does.
    void activate(int entry);
    // The pointer entering or leaving an entry's caption or icon.
    void pointerEntered(int entry);
    void pointerLeft(int entry);

    // The highlighted entry, under the pointer or moved to by the keys; -1: none.
    int current() const { return current_; }

    EventLabel* caption(int entry) const;
    // The entries' captions, once built; none before.
    std::vector<EventLabel*> builtCaptions() const;
    Picture* icon(int entry) const;
    // The installed applications' menu of the entry that opens it; null in a menu
    // without one.
    InstalledMenu* installedMenu() const;

signals:
    // An entry was chosen; the top panel makes the title plain.
    void entryChosen(MenuId title);
    // A menu of the top panel was opened from the keyboard.
    void openedByKeyboard(MenuId menu);
    // The keys left a menu of the top panel (or one of its submenus).
    void leftByKeyboard(MenuId title, MenuExit exit);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The entries' rows, with the font that fits every caption of every menu.
    void buildOwnContents() override;

private:
    int entryCount() const;
    // Highlights the entry (-1: none) in place of the one highlighted before; the
    // keyboard focus goes along.
    void highlight(int entry);
    // The same from the keys: submenus left open close.
    void moveHighlight(int entry);
    void step(int rows);
    void openSubmenu(MenuId submenu);
    void closeSubmenus();
    // From a submenu back to the Applications menu, its entry highlighted.
    void backToParent();
    void leaveMenus(MenuExit exit);
    // The entry whose submenu is `submenu`; -1: none.
    int entryOpening(MenuTarget submenu) const;
    void openWindow(const MenuEntry& entry, WindowId id);
    // Whether the entry opens a menu of its own: a submenu or the installed programs.
    bool opensMenu(int entry) const;
    void showInstalled(bool byKeyboard);
    // Hides this menu (and the Applications menu) once an entry was chosen.
    void closeAfterChoice();

    struct Row {
        EventLabel* caption;
        Picture* icon;
    };
    const MenuTable& table_;
    DesktopSession& session_;
    std::vector<Row> rows_;
    InstalledMenu* installed_ = nullptr;
    int current_ = -1;
};

// The font of every menu: the largest that fits each caption of every menu.
QFont menuFont(const QFont& base);

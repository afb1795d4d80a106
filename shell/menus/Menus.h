#pragma once
// The menus of the top panel and the submenus of the Applications menu: borderless
// windows with rows of a 48x48 icon and a caption. One implementation; the menus
// differ only in their tables (MenuTables.cpp).
#include <QWidget>

#include <vector>

class EventLabel;
class Picture;

enum class MenuAction {
    ShowWindow,   // opens a framed window
    CloseSession, // the shut-down dialog, after the "installed" check
    Internet,     // the browser, shown plainly
    Submenu,      // an Applications entry: entering it opens its submenu
    Office,       // starts an office program
};

enum class Placement { Cascade, CascadeNoWrap, None };

struct MenuEntry {
    const char* caption;
    const char* icon;    // its picture's name among the menu pictures
    MenuAction action;
    int target;          // window form, submenu form, or office program index
    Placement placement;
    bool fades;          // SHOWFADED, else a plain show
};

struct MenuSpec {
    int form;
    QPoint place;
    int titleLabel;       // the top panel's title made plain on a choice: 4, 5 or 6
    bool isSubmenu;       // choosing also hides the Applications menu
    std::vector<MenuEntry> entries;
};

class MenuWindow : public QWidget {
public:
    explicit MenuWindow(const MenuSpec& table);

    struct Row {
        EventLabel* caption; // Label8, Label9, ... as the menu's table names them
        Picture* icon;       // Image7, Image8, ...
    };
    std::vector<Row> rows;

    // A click on an entry's caption or icon.
    void choose(int entry);
    // The pointer entering or leaving an entry's caption or icon.
    void pointerEntered(int entry);
    void pointerLeft(int entry);

    const MenuSpec& table() const { return table_; }

private:
    const MenuSpec& table_;
};

// TForm27: the System menu.
class TForm27 : public MenuWindow { public: TForm27(); };
// TForm28: the Places menu.
class TForm28 : public MenuWindow { public: TForm28(); };
// TForm29: the Applications menu.
class TForm29 : public MenuWindow { public: TForm29(); };
// TForm31: the Accessories submenu.
class TForm31 : public MenuWindow { public: TForm31(); };
// TForm32: the Games submenu.
class TForm32 : public MenuWindow { public: TForm32(); };
// TForm33: the Graphics submenu.
class TForm33 : public MenuWindow { public: TForm33(); };
// TForm34: the Office submenu.
class TForm34 : public MenuWindow { public: TForm34(); };

// The System, Places and Applications menus and the four submenus.
std::vector<MenuWindow*> allMenus();

// Places a window at the cascade position and moves the cascade on. Without `wrap`
// the top is not brought back to 100 past 400.
void placeAtCascade(QWidget* window, bool wrap);

inline const QString INSTALLED_MARKER = QStringLiteral("./System/settings/installed");

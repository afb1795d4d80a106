#pragma once
// What a picture or caption that takes clicks is to the keyboard and to assistive
// technology (AT-SPI on Linux, UI Automation on Windows): its role, its name, and how
// the keyboard reaches it. Every EventLabel that reacts to the pointer is made one.
#include <QString>

enum class ControlRole {
    Text,        // a caption or picture that only shows
    Button,      // picture buttons, the taskbar's buttons, the frame's buttons
    Link,        // labels that act as links ("Help")
    MenuItem,    // a menu's entries, the top panel's titles
    ListItem,    // an icon pair of a folder view, a desktop icon
    Cell,        // a game's cell
    CheckButton, // a button that stays down while it is chosen (Paint's tools, colours)
    PageTab,     // one of a tab set's tabs
    TitleBar,    // a window's title strip, which drags the window
    Grip,        // a window's edge that resizes it
    Canvas,      // a surface the pointer draws on (Paint's drawing area)
    Graphic,     // a picture that only shows, named by what it shows (the Album's view)
};

// Whether a press means anything: a title strip, a grip and a canvas are for the
// pointer's drags alone, a graphic only shows, and none offers assistive tools a
// press action.
constexpr bool isPressable(ControlRole role)
{
    return role != ControlRole::Text && role != ControlRole::TitleBar && role != ControlRole::Grip &&
           role != ControlRole::Canvas && role != ControlRole::Graphic;
}

// How the keyboard reaches a control.
enum class Reach {
    TabStop,   // Tab stops on it (a click leaves the focus be); Space and Enter press it
    ByItsOwner // its window or list moves a highlight or selection onto it with keys
};

// What a press by the keyboard or by an assistive tool does.
enum class Press {
    Clicks,   // the same as a click: clicked() is emitted
    OwnAction // only activated(): the owner binds what it does (a double click, say)
};

struct ControlTraits {
    ControlRole role = ControlRole::Button;
    QString name; // its caption, or what it does where it has none
    Reach reach = Reach::TabStop;
    Press press = Press::Clicks;
    bool opensMenu = false; // a title or entry whose press opens a menu of its own
};

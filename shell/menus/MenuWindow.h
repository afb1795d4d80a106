#pragma once
// A menu of the top panel or a submenu of the Applications menu: a borderless window
// with rows of a 48x48 icon and a caption. One implementation; the menus differ
// only in their tables.
#include "MenuTables.h"

#include <QWidget>

class DesktopSession;
class EventLabel;
class Picture;

class MenuWindow : public QWidget {
    Q_OBJECT
public:
    MenuWindow(const MenuTable& table, DesktopSession& session);

    const MenuTable& table() const { return table_; }

    // A click on an entry's caption or icon.
    void choose(int entry);
    // The pointer entering or leaving an entry's caption or icon.
    void pointerEntered(int entry);
    void pointerLeft(int entry);

    EventLabel* caption(int entry) const { return rows_.at(static_cast<std::size_t>(entry)).caption; }
    Picture* icon(int entry) const { return rows_.at(static_cast<std::size_t>(entry)).icon; }

signals:
    // An entry was chosen; the top panel makes the title plain.
    void entryChosen(MenuId title);

private:
    void openWindow(const MenuEntry& entry, WindowId window);

    struct Row {
        EventLabel* caption;
        Picture* icon;
    };
    const MenuTable& table_;
    DesktopSession& session_;
    std::vector<Row> rows_;
};

// The font of every menu: the largest that fits each caption of every menu.
QFont menuFont(const QFont& base);

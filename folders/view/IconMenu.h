#pragma once
// The icon menu of a folder window or the Trash as the user sees it: the entries
// of its table, made when its rules say the menu has come into being, showing and
// enabling only the entries that apply where it opens.
#include "folders/model/IconMenuRules.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

class IconMenu : public QObject {
public:
    // Runs the entry chosen, by its index in the table, as one event handler.
    using Choose = std::function<void(std::size_t entry)>;

    IconMenu(QWidget& window, const IconMenuRules& rules, Choose choose);

    // Null until the rules have made the menu.
    QMenu* menu() const { return menu_; }
    // Null until the menu is made.
    QAction* action(std::size_t entry) const { return menu_ ? actions_[entry] : nullptr; }

    // Makes the menu once the rules have made it, and offers what applies now.
    void refresh();
    // Refreshes, then pops the menu up at `globalPos` if it is made.
    void popup(QPoint globalPos);

private:
    void build();

    QWidget& window_;
    const IconMenuRules& rules_;
    Choose choose_;
    QMenu* menu_ = nullptr;
    std::vector<QAction*> actions_;
};

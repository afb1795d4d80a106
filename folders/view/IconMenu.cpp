/*
 * Builds a context menu from the rules' table the first time it is needed. Actions are kept in
 * table order, so one index means the same entry to the actions, the rules and the callback.
 */
#include "IconMenu.h"

#include "base/widgets/Guard.h"

#include <QAction>
#include <QMenu>

IconMenu::IconMenu(QWidget& window, const IconMenuRules& rules, Choose choose)
    : QObject(&window),
      window_(window),
      rules_(rules),
      choose_(std::move(choose))
{
}

void IconMenu::build()
{
    menu_ = new QMenu(&window_);
    const auto entries = rules_.layout().entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QAction* action = menu_->addAction(QString::fromUtf8(entries[i].caption));
        bindEvent(action, &QAction::triggered, this, [this, i] { choose_(i); });
        actions_.push_back(action);
    }
}

// The entries that do not apply are neither shown nor chosen.
void IconMenu::refresh()
{
    // Builds at most once. Until the rules report the menu made, actions_ is empty and the loop
    // does nothing.
    if (!menu_ && rules_.made())
        build();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        const bool offered = rules_.offeredAt(i);
        actions_[i]->setVisible(offered);
        actions_[i]->setEnabled(offered);
    }
}

void IconMenu::popup(QPoint globalPos)
{
    refresh();
    if (menu_)
        menu_->popup(globalPos);
}

#include "AccessibleMenu.h"

#include "MenuWindow.h"
#include "base/widgets/EventLabel.h"

namespace {
QAccessibleInterface* menuFactory(const QString&, QObject* object)
{
    if (auto* menu = qobject_cast<MenuWindow*>(object))
        return new AccessibleMenu(menu);
    return nullptr;
}
} // namespace

AccessibleMenu::AccessibleMenu(MenuWindow* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

MenuWindow* AccessibleMenu::menu() const
{
    return static_cast<MenuWindow*>(widget());
}

int AccessibleMenu::childCount() const
{
    return static_cast<int>(menu()->builtCaptions().size());
}

QAccessibleInterface* AccessibleMenu::child(int index) const
{
    const std::vector<EventLabel*> captions = menu()->builtCaptions();
    if (index < 0 || index >= static_cast<int>(captions.size()))
        return nullptr;
    return QAccessible::queryAccessibleInterface(captions[static_cast<std::size_t>(index)]);
}

int AccessibleMenu::indexOfChild(const QAccessibleInterface* child) const
{
    const std::vector<EventLabel*> captions = menu()->builtCaptions();
    for (std::size_t i = 0; i < captions.size(); ++i)
        if (child && child->object() == captions[i])
            return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* AccessibleMenu::childAt(int x, int y) const
{
    // A caption covers its whole row, the icon's corner included.
    for (EventLabel* caption : menu()->builtCaptions())
        if (caption->isVisible() && QRect(caption->mapToGlobal(QPoint(0, 0)), caption->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(caption);
    return nullptr;
}

void installMenuAccessibility()
{
    QAccessible::installFactory(menuFactory); // Qt keeps one of each factory
}

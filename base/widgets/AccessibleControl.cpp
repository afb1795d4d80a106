#include "AccessibleControl.h"

#include "AccessibleTabBar.h"
#include "EventLabel.h"

#include <QTabBar>

namespace {
QAccessible::Role accessibleRole(ControlRole role)
{
    switch (role) {
    case ControlRole::Text:
        return QAccessible::StaticText;
    case ControlRole::Button:
        return QAccessible::Button;
    case ControlRole::Link:
        return QAccessible::Link;
    case ControlRole::MenuItem:
        return QAccessible::MenuItem;
    case ControlRole::ListItem:
        return QAccessible::ListItem;
    case ControlRole::Cell:
        return QAccessible::Cell;
    case ControlRole::CheckButton:
        return QAccessible::CheckBox;
    case ControlRole::PageTab:
        return QAccessible::PageTab;
    case ControlRole::TitleBar:
        return QAccessible::TitleBar;
    case ControlRole::Grip:
        return QAccessible::Grip;
    case ControlRole::Canvas:
        return QAccessible::Canvas;
    case ControlRole::Graphic:
        return QAccessible::Graphic;
    }
    return QAccessible::StaticText;
}

QAccessibleInterface* controlFactory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<EventLabel*>(object))
        return new AccessibleControl(label);
    if (auto* bar = qobject_cast<QTabBar*>(object))
        return new AccessibleTabBar(bar);
    return nullptr;
}
} // namespace

AccessibleControl::AccessibleControl(EventLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

EventLabel* AccessibleControl::label() const
{
    return static_cast<EventLabel*>(widget());
}

QAccessible::Role AccessibleControl::role() const
{
    return accessibleRole(label()->role());
}

QString AccessibleControl::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && label()->accessibleName().isEmpty())
        return label()->text().trimmed(); // a caption names itself
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleControl::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = s.invisible || label()->isShadow();
    switch (label()->role()) {
    case ControlRole::CheckButton:
    case ControlRole::PageTab:
        s.checkable = true;
        s.checked = label()->isChecked();
        break;
    case ControlRole::ListItem:
    case ControlRole::Cell:
        s.selectable = true;
        s.selected = label()->isChecked();
        break;
    case ControlRole::MenuItem:
        s.selectable = true;
        s.selected = label()->isHighlighted();
        s.hasPopup = label()->opensMenu();
        break;
    default:
        break;
    }
    return s;
}

QStringList AccessibleControl::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (isPressable(label()->role()))
        names.prepend(pressAction());
    return names;
}

void AccessibleControl::doAction(const QString& actionName)
{
    if (actionName != pressAction() || !isPressable(label()->role())) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Later, from the event loop: what a press does may fade a window or open an
    // error box, and the assistive tool that asked waits for its answer meanwhile.
    QMetaObject::invokeMethod(label(), &EventLabel::press, Qt::QueuedConnection);
}

void installControlAccessibility()
{
    QAccessible::installFactory(controlFactory); // Qt keeps one of each factory
}

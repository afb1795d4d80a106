/*
 * Marks the checked icon and presents it to assistive tools as the focused one, while the keyboard
 * focus itself stays on the list widget. The selection is not stored here: painting, focus events
 * and the accessible interface each ask selectedIcon(), which looks for a checked label among the
 * direct children. Whoever changes the checked icon must therefore ask for a repaint and announce
 * the change.
 */
#include "PlaceIconList.h"

#include "base/widgets/EventLabel.h"
#include "base/widgets/Theme.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QPainter>

namespace {
// The list's focus is the selected icon's, so a screen reader reads the icon.
class AccessiblePlaceIconList : public QAccessibleWidget {
public:
    explicit AccessiblePlaceIconList(PlaceIconList* list) : QAccessibleWidget(list, QAccessible::List) {}

    QAccessibleInterface* focusChild() const override
    {
        const auto* list = static_cast<const PlaceIconList*>(widget());
        EventLabel* icon = list->hasFocus() ? list->selectedIcon() : nullptr;
        return icon ? QAccessible::queryAccessibleInterface(icon) : QAccessibleWidget::focusChild();
    }
};

// Qt asks its factories about objects of other classes too; null leaves those to the others.
QAccessibleInterface* placeIconListFactory(const QString&, QObject* object)
{
    if (auto* list = qobject_cast<PlaceIconList*>(object))
        return new AccessiblePlaceIconList(list);
    return nullptr;
}
} // namespace

PlaceIconList::PlaceIconList(const QString& name, QWidget* parent) : QWidget(parent)
{
    // Before anything asks for its interface; Qt keeps one of each factory.
    QAccessible::installFactory(placeIconListFactory);
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
}

EventLabel* PlaceIconList::selectedIcon() const
{
    for (EventLabel* icon : findChildren<EventLabel*>(Qt::FindDirectChildrenOnly))
        if (icon->isChecked())
            return icon;
    return nullptr;
}

void PlaceIconList::paintEvent(QPaintEvent*)
{
    const EventLabel* icon = hasFocus() ? selectedIcon() : nullptr;
    if (!icon)
        return;
    QPainter painter(this);
    constexpr int kMark = theme::kFocusMarkWidth;
    theme::drawFocusMark(painter, icon->geometry().adjusted(-kMark, -kMark, kMark - 1, kMark - 1));
}

void PlaceIconList::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason)
        emit focusTaken();
    // Looked up after the signal, because a receiver may have just selected the first icon in
    // answer to it.
    if (EventLabel* icon = selectedIcon()) {
        QAccessibleEvent focus(icon, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    update();
}

void PlaceIconList::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // The mark is painted only with the focus, so losing it needs a repaint.
    update();
}

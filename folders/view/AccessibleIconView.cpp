/*
 * Describes an icon view to assistive tools as a list with one item per pair, although the pairs
 * are drawn and are not widgets. Qt gets the list from the factory, and the list makes its items
 * on request and keeps their ids by pair number. Items store no entry data but read the view's
 * grid at each question, so they follow new listings. Their actions go back to the view through
 * the event loop.
 */
#include "AccessibleIconView.h"

#include "IconView.h"
#include "base/core/HostBytes.h"
#include "folders/model/GridSelection.h"

#include <QWidget>
#include <QWindow>

namespace {
// Returning null leaves the object to Qt's other factories. The cast also accepts classes derived
// from IconView, so the class name is not needed.
QAccessibleInterface* iconViewFactory(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<IconView*>(object))
        return new AccessibleIconView(view);
    return nullptr;
}

// The picture and the caption of pair `i`, inside the view.
QRect pairArea(const IconView& view, int i)
{
    const IconGrid& grid = view.grid();
    const QRect picture(grid.pair(i).picture, QSize(IconGrid::kPictureSize, IconGrid::kPictureSize));
    return picture.united(QRect(grid.captionPos(i), QSize(grid.pair(i).captionWidth, view.captionHeight())));
}
} // namespace

void installIconViewAccessibility()
{
    QAccessible::installFactory(iconViewFactory);
}

AccessibleIconView::AccessibleIconView(IconView* view) : QAccessibleWidget(view, QAccessible::List) {}

AccessibleIconView::~AccessibleIconView()
{
    // Registering handed the items to Qt, which would keep them after the list is gone unless they
    // are deleted by id.
    for (const QAccessible::Id id : std::as_const(items_))
        QAccessible::deleteAccessibleInterface(id);
}

IconView* AccessibleIconView::view() const
{
    return static_cast<IconView*>(widget());
}

int AccessibleIconView::childCount() const
{
    return view()->grid().count();
}

QAccessibleInterface* AccessibleIconView::child(int index) const
{
    if (!view()->grid().inUse(index))
        return nullptr;
    // A known index gets the same item back. If a listing shrinks from ten entries to five, item 9
    // stays registered but is not handed out until that place is in use again.
    if (const auto known = items_.constFind(index); known != items_.cend())
        return QAccessible::accessibleInterface(*known);
    auto* item = new AccessibleIconPair(view(), index);
    items_.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int AccessibleIconView::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* item = dynamic_cast<const AccessibleIconPair*>(child);
    // The view is compared too, because an item of another icon view could carry a pair number
    // that is also in use here.
    if (!item || item->view() != view() || !view()->grid().inUse(item->pair()))
        return -1;
    return item->pair();
}

QAccessibleInterface* AccessibleIconView::childAt(int x, int y) const
{
    // The point comes in screen coordinates, while the grid works in the view's own.
    if (const std::optional<int> pair = view()->grid().pairAt(view()->mapFromGlobal(QPoint(x, y))))
        return child(*pair);
    return nullptr;
}

QAccessibleInterface* AccessibleIconView::focusChild() const
{
    if (!view()->hasFocus())
        return nullptr;
    // Keyboard focus lies on the view as a whole, so the selected pair stands for the focused
    // child.
    const std::optional<int> selected = selectedPair(view()->grid());
    return selected ? child(*selected) : nullptr;
}

AccessibleIconPair::AccessibleIconPair(IconView* view, int pair) : view_(view), pair_(pair) {}

bool AccessibleIconPair::isValid() const
{
    // view_ turns null by itself when the view is destroyed, so it is tested before the grid is
    // reached.
    return view_ && view_->grid().inUse(pair_);
}

QWindow* AccessibleIconPair::window() const
{
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleIconPair::parent() const
{
    return QAccessible::queryAccessibleInterface(view_.data());
}

QString AccessibleIconPair::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return {};
    // The kind after the name, as a screen reader says it: "Recipes, folder".
    const IconPair& pair = view_->grid().pair(pair_);
    // Both values go into one arg() call, so a caption that itself contains "%2" is not taken for
    // a placeholder.
    return QStringLiteral("%1, %2").arg(shownName(pair.caption), kindName(pair.type));
}

QRect AccessibleIconPair::rect() const
{
    if (!isValid())
        return {};
    const QRect area = pairArea(*view_, pair_);
    // Only the corner needs mapping to the screen; the size is the same in both coordinate
    // systems.
    return {view_->mapToGlobal(area.topLeft()), area.size()};
}

QAccessible::State AccessibleIconPair::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const IconPair& pair = view_->grid().pair(pair_);
    s.selectable = true;
    s.selected = pair.selected;
    s.focusable = true;
    // Agrees with focusChild(): selected, in a view that has the focus.
    s.focused = pair.selected && view_->hasFocus();
    s.invisible = !pair.visible || !view_->isVisible();
    s.offscreen = !onPage(view_->grid(), pair_, view_->captionHeight()); // under a strip, or past the bottom
    return s;
}

void* AccessibleIconPair::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: with two base classes, the action part lies at another address than the
    // object itself, and a void pointer cannot correct that later.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList AccessibleIconPair::actionNames() const
{
    return {pressAction(), setFocusAction()};
}

// Later, from the event loop, as every control's press: opening may list another
// folder or show an error box, and the assistive tool that asked waits meanwhile.
void AccessibleIconPair::doAction(const QString& actionName)
{
    if (!isValid())
        return;
    // Pair and listing number are taken together, since pair 3 may be another entry by the time
    // the queued call runs; the number lets the view tell.
    const int listing = view_->grid().listingNumber();
    // The calls capture the view, not this item, which may be deleted before they run. The view is
    // also their context object, so Qt drops them if it is destroyed first.
    IconView* view = view_;
    const int pair = pair_;
    if (actionName == pressAction())
        QMetaObject::invokeMethod(
            view, [view, pair, listing] { view->openForAssistiveTool(pair, listing); }, Qt::QueuedConnection);
    else if (actionName == setFocusAction())
        QMetaObject::invokeMethod(
            view, [view, pair, listing] { view->selectForAssistiveTool(pair, listing); }, Qt::QueuedConnection);
}

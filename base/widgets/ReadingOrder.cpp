/*
 * Works out a window's Tab order from where its controls stand and moves the focus along it. Each
 * move gathers and sorts the stops afresh, so controls moved, hidden or disabled since the last
 * one are accounted for. A place stored as a property on a control overrides its mapped corner.
 */
#include "ReadingOrder.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
// Controls whose tops lie this close are read as one row.
constexpr int kRowTolerance = 4;

bool takesTab(const QWidget* w, const QWidget* window)
{
    // Visibility is asked relative to the window, so a window not yet shown still has its stops.
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) && !w->focusProxy();
}

constexpr const char* kReadingPlace = "readingPlace";

QPoint readingPlace(QWidget* w, QWidget* window)
{
    const QVariant place = w->property(kReadingPlace);
    return place.isValid() ? place.toPoint() : w->mapTo(window, QPoint(0, 0));
}
} // namespace

void setReadingPlace(QWidget* control, QPoint inWindow)
{
    control->setProperty(kReadingPlace, inWindow);
}

std::vector<QWidget*> controlsInReadingOrder(QWidget* window)
{
    struct Placed {
        QWidget* widget;
        QPoint at;
    };
    std::vector<Placed> placed;
    // A window that takes the keys itself (Pacman's board) is one of its stops.
    if (takesTab(window, window))
        placed.push_back({window, readingPlace(window, window)});
    // The search is recursive and also finds children that are windows themselves, hence the
    // window() test.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && takesTab(w, window))
            placed.push_back({w, readingPlace(w, window)});
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (std::abs(a.at.y() - b.at.y()) > kRowTolerance)
            return a.at.y() < b.at.y();
        return a.at.x() < b.at.x();
    });
    std::vector<QWidget*> order;
    for (const Placed& p : placed)
        order.push_back(p.widget);
    return order;
}

bool focusInReadingOrder(QWidget* window, bool forward)
{
    const std::vector<QWidget*> order = controlsInReadingOrder(window);
    if (order.empty())
        return false;
    const auto count = static_cast<long>(order.size());
    // The focus may sit inside a control (a line edit's own parts), or nowhere yet.
    QWidget* focus = window->focusWidget();
    long at = -1;
    // The window is an ancestor of all its controls, so it matches only when it holds the focus
    // itself.
    for (long i = 0; i < count && focus; ++i)
        if (QWidget* stop = order[static_cast<std::size_t>(i)];
            stop == focus || (stop != window && stop->isAncestorOf(focus)))
            at = i;
    // Adding count keeps the index from going negative: with 5 stops, back from 0 gives (-1 % 5 +
    // 5) % 5 = 4.
    const long next = at < 0 ? (forward ? 0 : count - 1) : ((at + (forward ? 1 : -1)) % count + count) % count;
    order[static_cast<std::size_t>(next)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

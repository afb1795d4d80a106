/*
 * Works out which icon an arrow key leads to and pages the grid until that icon is in view.
 * GridSelection::move() starts from the selected pair, or takes keyStart() when there is none,
 * lets movedIcon() pick the target from the icons' positions alone, then selects it and pages to
 * it. The selection lives in the grid's pairs, so nothing is remembered here between keys.
 */
#include "GridSelection.h"

#include <algorithm>
#include <cstdlib>

namespace {
int roundedUpRows(int distance)
{
    // One pixel over costs a whole row, while an exact multiple of the row step adds none.
    return (distance + IconGrid::kRowStep - 1) / IconGrid::kRowStep;
}
} // namespace

int movedIcon(int from, GridMove move, int count, const IconPlace& place)
{
    switch (move) {
    case GridMove::Left:
        return std::max(from - 1, 0);
    case GridMove::Right:
        return std::min(from + 1, count - 1);
    case GridMove::Up:
    case GridMove::Down:
        break;
    }
    const QPoint at = place(from);
    const int step = move == GridMove::Down ? 1 : -1;
    const auto inRange = [count](int i) { return i >= 0 && i < count; };
    // Down from icon 7 of ten in rows of four: edge stays 7, first is 8, and icon 9 wins at two
    // columns away against three.
    int edge = from; // the last icon of this row in the direction of the move
    while (inRange(edge + step) && place(edge + step).y() == at.y())
        edge += step;
    const int first = edge + step;
    if (!inRange(first))
        return from;
    const int rowTop = place(first).y();
    int best = first;
    for (int i = first; inRange(i) && place(i).y() == rowTop; i += step) {
        const int distance = std::abs(place(i).x() - at.x());
        const int bestDistance = std::abs(place(best).x() - at.x());
        // A tie goes to the left icon whichever way the row is scanned; Up scans it from right to
        // left.
        if (distance < bestDistance || (distance == bestDistance && place(i).x() < place(best).x()))
            best = i;
    }
    return best;
}

std::optional<int> selectedPair(const IconGrid& grid)
{
    const auto pairs = grid.inUse();
    const auto found = std::find_if(pairs.begin(), pairs.end(), [](const IconPair& pair) { return pair.selected; });
    if (found == pairs.end())
        return std::nullopt;
    return static_cast<int>(found - pairs.begin());
}

bool onPage(const IconGrid& grid, int i, int captionHeight)
{
    return grid.pair(i).picture.y() >= IconGrid::kToolbarBottom &&
           grid.captionPos(i).y() + captionHeight <= grid.statusStripTop();
}

std::optional<int> GridSelection::keyStart() const
{
    const auto pairs = grid_.inUse();
    if (pairs.empty())
        return std::nullopt;
    // The binary search relies on heights never decreasing with the index.
    const auto below = std::partition_point(
        pairs.begin(), pairs.end(), [](const IconPair& pair) { return pair.picture.y() < IconGrid::kToolbarBottom; });
    return static_cast<int>((below == pairs.end() ? pairs.end() - 1 : below) - pairs.begin());
}

std::optional<int> GridSelection::move(GridMove move)
{
    const std::optional<int> from = selected();
    const std::optional<int> to =
        from ? movedIcon(*from, move, grid_.count(), [this](int i) { return grid_.pair(i).picture; }) : keyStart();
    if (!to)
        return std::nullopt;
    grid_.select(*to);
    bringOnPage(*to);
    return to;
}

void GridSelection::bringOnPage(int i)
{
    const int top = grid_.pair(i).picture.y();
    const int captionBottom = grid_.captionPos(i).y() + captionHeight_;
    // Negative rows page back. Paging forward is capped at the whole rows between toolbar and
    // picture, rounded down, so the picture's top cannot slip under the toolbar.
    int rows = 0;
    if (top < IconGrid::kToolbarBottom)
        rows = -roundedUpRows(IconGrid::kToolbarBottom - top);
    else if (captionBottom > grid_.statusStripTop())
        rows = std::min(roundedUpRows(captionBottom - grid_.statusStripTop()),
                        (top - IconGrid::kToolbarBottom) / IconGrid::kRowStep);
    if (rows != 0)
        grid_.pageRows(rows);
}

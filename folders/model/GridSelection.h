#pragma once
// The arrow keys over icons laid out in rows. Left and Right step through the icons
// in their order, over the end of a row into the next one; Up and Down go to the row
// above or below, to the icon that stands nearest the same column (the last one of a
// shorter row). At the first and the last icon, and above the first row or below the
// last, the selection stays where it is.
#include "IconGrid.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <optional>

enum class GridMove : std::uint8_t { Left, Right, Up, Down };

// Where icon `i` stands. Icons lie row by row in index order; a row is the icons of
// one height, left to right.
using IconPlace = std::function<QPoint(int i)>;

// The icon that `move` leads to from icon `from` of `count` icons.
int movedIcon(int from, GridMove move, int count, const IconPlace& place);

// The pair selected in the grid, if any.
std::optional<int> selectedPair(const IconGrid& grid);

// Whether pair `i` is on the page: the band between the toolbar strip and the
// status strip, which holds it when its picture starts below the toolbar and its
// caption, `captionHeight` high as drawn, ends above the status strip.
bool onPage(const IconGrid& grid, int i, int captionHeight);

// The selection of a folder or Trash grid under the arrow keys. A pair the keys
// select is paged onto the page, by rows as "< Prev" and "Next >" page.
class GridSelection {
public:
    // `captionHeight`: the height of a caption as the view draws it.
    GridSelection(IconGrid& grid, int captionHeight) : grid_(grid), captionHeight_(captionHeight) {}

    std::optional<int> selected() const { return selectedPair(grid_); }
    bool onPage(int i) const { return ::onPage(grid_, i, captionHeight_); }
    // Where the keys start when nothing is selected: the first pair from the page's
    // top down, or the last pair when the grid is paged past its end. None without pairs.
    std::optional<int> keyStart() const;

    // Selects the pair `move` leads to from the selected one (from none: keyStart())
    // and brings it onto the page; none when the grid has no pairs.
    std::optional<int> move(GridMove move);
    // Pages by as few rows as bring pair `i` onto the page, and never so far that it
    // passes the page's top (a window too low for a whole pair shows it at the top).
    void bringOnPage(int i);

private:
    IconGrid& grid_;
    int captionHeight_;
};

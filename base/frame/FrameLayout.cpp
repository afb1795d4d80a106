#include "FrameLayout.h"

using namespace frame;

// In a window of 400 by 300 the buttons take 118 pixels, leaving a title strip of 282; the bottom
// border starts at 297 and the status strip at 274.
FrameLayout restoredLayout(QRect window, int titleLeft, int shadowDx)
{
    const int w = window.width();
    const int h = window.height();
    return {.window = window,
            .stripWidth = w - kButtonsWidth,
            .buttonsLeft = w - kButtonsWidth,
            .rightBorderLeft = w - kBorder,
            .sideBorderHeight = h - kTitleHeight - kBorder,
            .bottomBorderWidth = w,
            .bottomBorderTop = h - kBorder,
            .stripsWidth = w - 5,
            .statusTop = h - kBorder - kStripHeight,
            .titleLeft = titleLeft,
            .shadowLeft = titleLeft + shadowDx};
}

FrameLayout enlargedLayout(QRect freeArea, int titleWidth)
{
    // The window covers the free area but for a few pixels above the bottom panel.
    const QRect window = freeArea.adjusted(0, 0, 0, -kGapAboveBottomPanel);
    const int w = window.width();
    const int h = window.height();
    const int title = w / 2 - titleWidth / 2;
    return {.window = window,
            .stripWidth = w - kButtonsWidth, // ends where the buttons begin
            .buttonsLeft = w - kButtonsWidth,
            .rightBorderLeft = w - kBorder,
            .sideBorderHeight = h + kBorder, // past the foot, under the bottom border
            .bottomBorderWidth = w,
            .bottomBorderTop = h - kBorder,
            .stripsWidth = w - 6,
            .statusTop = h - kBorder - kStripHeight,
            .titleLeft = title,
            .shadowLeft = title};
}

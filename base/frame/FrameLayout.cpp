/*
 * Works out a frame's measures from plain numbers, touching no widget; apart from the window's own
 * rectangle they count from its top left corner.
 */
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

FrameLayout enlargedLayout(QSize screen, int titleWidth)
{
    // The window leaves the top panel's strip and 27 pixels at the bottom free.
    const int sw = screen.width();
    const int sh = screen.height();
    const int title = sw / 2 - titleWidth / 2;
    // The 50 is 23 above plus 27 below: a screen 1024 high gives a window of 974, its bottom
    // border at 971.
    return {.window = QRect(0, kTopPanelHeight, sw, sh - 50),
            .stripWidth = sw - kButtonsWidth, // ends where the buttons begin
            .buttonsLeft = sw - kButtonsWidth,
            .rightBorderLeft = sw - kBorder,
            .sideBorderHeight = sh - 47,
            .bottomBorderWidth = sw,
            .bottomBorderTop = sh - 53,
            .stripsWidth = sw - 6,
            .statusTop = sh - 76,
            .titleLeft = title,
            .shadowLeft = title};
}

#include "FrameLayout.h"

using namespace frame;

FrameLayout restoredLayout(QRect window, int titleLeft, int shadowDx)
{
    const int W = window.width();
    const int H = window.height();
    return {.window = window,
            .stripWidth = W - kButtonsWidth,
            .buttonsLeft = W - kButtonsWidth,
            .rightBorderLeft = W - kBorder,
            .sideBorderHeight = H - kTitleHeight - kBorder,
            .bottomBorderWidth = W,
            .bottomBorderTop = H - kBorder,
            .stripsWidth = W - 5,
            .statusTop = H - kBorder - kStripHeight,
            .titleLeft = titleLeft,
            .shadowLeft = titleLeft + shadowDx};
}

FrameLayout enlargedLayout(QSize screen, int titleWidth)
{
    // The window leaves the top panel's strip and 27 pixels at the bottom free.
    const int SW = screen.width();
    const int SH = screen.height();
    const int title = SW / 2 - titleWidth / 2;
    return {.window = QRect(0, kTopPanelHeight, SW, SH - 50),
            .stripWidth = SW - kButtonsWidth, // ends where the buttons begin
            .buttonsLeft = SW - kButtonsWidth,
            .rightBorderLeft = SW - kBorder,
            .sideBorderHeight = SH - 47,
            .bottomBorderWidth = SW,
            .bottomBorderTop = SH - 53,
            .stripsWidth = SW - 6,
            .statusTop = SH - 76,
            .titleLeft = title,
            .shadowLeft = title};
}

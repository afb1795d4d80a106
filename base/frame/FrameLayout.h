#pragma once
// Where the pieces of a window frame stand, at design size or enlarged over the
// free part of a screen.
#include <QRect>

namespace frame {
inline constexpr int kTitleHeight = 27;
inline constexpr int kButtonWidth = 38; // minimize and enlarge
inline constexpr int kCloseWidth = 42;
inline constexpr int kButtonsWidth = 2 * kButtonWidth + kCloseWidth;
inline constexpr int kBorder = 3;
inline constexpr int kCornerWidth = 3;
inline constexpr int kStripHeight = 23;        // toolbar and status strips
inline constexpr int kGapAboveBottomPanel = 4; // an enlarged window leaves it free
// On the primary screen an enlarged window is this much lower than the screen: the
// panels and the gap.
inline constexpr int kEnlargedHeightLoss = 50;
inline constexpr int kTitleTop = 7;
inline constexpr int kTitleHeightText = 14;
// Restore always comes back here on the screen the window was enlarged on.
inline constexpr QPoint kRestorePlace{713, 80};
} // namespace frame

struct FrameLayout {
    QRect window;
    int stripWidth;  // title strip
    int buttonsLeft; // minimize; enlarge and close follow
    int rightBorderLeft;
    int sideBorderHeight;
    int bottomBorderWidth;
    int bottomBorderTop;
    int stripsWidth; // toolbar and status strips
    int statusTop;
    int titleLeft; // white title
    int shadowLeft;
};

// At design size, at the given place.
FrameLayout restoredLayout(QRect window, int titleLeft, int shadowDx);
// Over a screen's free area (between the panels, on the primary screen), the title
// centred.
FrameLayout enlargedLayout(QRect freeArea, int titleWidth);

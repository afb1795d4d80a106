#pragma once
// Where the pieces of a window frame stand, at design size or enlarged over the
// whole screen between the two panels.
#include <QRect>

namespace frame {
inline constexpr int kTitleHeight = 27;
inline constexpr int kButtonWidth = 38; // minimize and enlarge
inline constexpr int kCloseWidth = 42;
inline constexpr int kButtonsWidth = 2 * kButtonWidth + kCloseWidth;
inline constexpr int kBorder = 3;
inline constexpr int kCornerWidth = 3;
inline constexpr int kStripHeight = 23;    // toolbar and status strips
inline constexpr int kTopPanelHeight = 23; // an enlarged window starts below it
inline constexpr int kTitleTop = 7;
inline constexpr int kTitleHeightText = 14;
inline constexpr QPoint kRestorePlace{713, 80}; // restore always comes back here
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
// Over the whole screen below the top panel, the title centred.
FrameLayout enlargedLayout(QSize screen, int titleWidth);

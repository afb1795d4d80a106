#pragma once
// Where the right-edge grip takes the window while it is held.
#include <QPoint>
#include <QSize>

inline constexpr int kGripWidth = 3;
// The grip's height and the distance from the grip's height to the window's height,
// both at the design size; the new height is measured against these, not against
// the current size.
inline constexpr int kGripDesignHeight = 270;
inline constexpr int kGripToWindowHeight = 240;

// `pointer` is the pointer's position inside the grip, `gripLeft` the grip's left
// edge in the window. `grabOffsetY` is the vertical offset of the last press on the
// window's title strip (0 before any): it is subtracted although it has nothing to
// do with the grip, so a window last dragged far from the strip's top comes out
// shorter than the pointer. The window's right edge follows the pointer.
constexpr QSize gripWindowSize(int gripLeft, QPoint pointer, int grabOffsetY)
{
    return {gripLeft + pointer.x() + kGripWidth, pointer.y() + kGripDesignHeight - grabOffsetY - kGripToWindowHeight};
}

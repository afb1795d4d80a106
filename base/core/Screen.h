#pragma once
// The screens the desktop covers. The panels and the desktop icons stand on the
// primary screen; framed windows stand on whichever screen holds them.
#include <QRect>

#include <functional>

class QObject;
class QScreen;

namespace screens {
// The panels are this high, along the primary screen's top and bottom edges.
inline constexpr int kPanelHeight = 23;
// Where no screen is known (no display at all).
inline constexpr QRect kFallback{0, 0, 1280, 1024};
} // namespace screens

// The primary screen's place and size, in the desktop's pixels.
QRect desktopScreen();
// The size of the primary screen, in pixels.
QSize screenSize();

// The screen that holds the middle of `window`; the primary one when none does.
QScreen* screenHolding(const QRect& window);
// What the screen leaves to windows: its available part, without the panels' strips
// when it is the primary screen.
QRect freeAreaOf(const QScreen* screen);
// The same from the screen's numbers: the available part, cut below the top panel
// and above the bottom panel of a screen that holds them.
QRect freeArea(const QRect& screen, const QRect& available, bool holdsPanels);
// The window moved, and shrunk where it is larger, to lie wholly inside `area`.
QRect fitInto(const QRect& window, const QRect& area);

// Calls `changed` once the screens have settled after a screen was added or
// removed, the primary one changed, or one moved or changed size; while `context`
// lives.
void followScreens(QObject* context, std::function<void()> changed);

#pragma once
// Where Ctrl+Alt+Tab takes the keyboard focus next. It goes round the top panel,
// the bottom panel and back to the window that had the focus before the panels
// took it; when there is no such window any more (it was closed or minimized, or
// no window had the focus), the round is the two panels alone.
#include <cstdint>

enum class FocusStop : std::uint8_t {
    Away,        // in a window of ours that is no panel, in another program's, or nowhere
    TopPanel,    // the top panel, or one of the menus it opened
    BottomPanel, // the bottom panel
};

constexpr FocusStop nextFocusStop(FocusStop now, bool windowToGoBackTo)
{
    switch (now) {
    case FocusStop::Away:
        return FocusStop::TopPanel;
    case FocusStop::TopPanel:
        return FocusStop::BottomPanel;
    case FocusStop::BottomPanel:
        return windowToGoBackTo ? FocusStop::Away : FocusStop::TopPanel;
    }
    return FocusStop::TopPanel;
}

#include "BrowserLayout.h"

namespace {
constexpr int kControlsLeft = 8;
constexpr int kAddressTop = 55;
constexpr int kAddressHeight = 23;
constexpr int kGoWidth = 75;
constexpr int kTabsTop = 104;
constexpr int kLabelTop = 6;
} // namespace

BrowserPlacement browserPlacement(bool enlarged, QSize screen)
{
    if (!enlarged)
        return {.titleStripWidth = 678,
                .addressField = QRect(kControlsLeft, kAddressTop, 696, kAddressHeight),
                .goButton = QRect(712, kAddressTop, kGoWidth, kAddressHeight),
                .tabControl = QRect(kControlsLeft, kTabsTop, 779, 464),
                .previousLabel = QPoint(693, kLabelTop),
                .nextLabel = QPoint(733, kLabelTop)};
    const int w = screen.width();
    const int h = screen.height();
    // The tab control ends 6 pixels above the status strip, as at design size, so
    // the bottom of every page and its scroll bar stay inside the window.
    return {.titleStripWidth = w - 108,
            .addressField = QRect(kControlsLeft, kAddressTop, w - 100, kAddressHeight),
            .goButton = QRect(w - 84, kAddressTop, kGoWidth, kAddressHeight),
            .tabControl = QRect(kControlsLeft, kTabsTop, w - 15, h - 186),
            .previousLabel = QPoint(w - 103, kLabelTop),
            .nextLabel = QPoint(w - 63, kLabelTop)};
}

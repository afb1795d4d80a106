#pragma once
// Where the browser's own controls stand, at design size and enlarged over a
// screen; the frame places its own pieces. Positions are inside the window.
#include <QRect>
#include <QSize>

struct BrowserPlacement {
    int titleStripWidth;
    QRect addressField;
    QRect goButton;
    QRect tabControl;
    QPoint previousLabel; // "< Prev", inside the status strip
    QPoint nextLabel;     // "Next >", inside the status strip
};

BrowserPlacement browserPlacement(bool enlarged, QSize screen);

namespace browserlayout {
// Controls that keep their place.
inline constexpr QRect kBackButton{8, 80, 23, 22};
inline constexpr QRect kForwardButton{32, 80, 23, 22};
inline constexpr QRect kNewTabButton{56, 80, 23, 22};
inline constexpr QRect kCloseTabButton{80, 80, 23, 22};
inline constexpr QSize kStatusLabel{40, 14};
} // namespace browserlayout

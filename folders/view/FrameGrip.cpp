/*
 * Resizes a framed window while the left button holds its right border. The press and release
 * handlers set held_, which movePointer reads on each pointer move: held, it resizes the frame and
 * then passes the new size to the callback; not held, it passes an empty size, so the callback can
 * tell a drag from a hover.
 */
#include "FrameGrip.h"

#include "base/frame/FramedWindow.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Picture.h"
#include "folders/model/GripRule.h"

namespace {
// A window is never dragged smaller than its title buttons and two strips.
constexpr QSize kSmallestWindow{160, 110};
} // namespace

FrameGrip::FrameGrip(FramedWindow& window, Moved moved) : QObject(&window), window_(window), moved_(std::move(moved))
{
    Picture* grip = window.pieces().rightBorder;
    grip->setCursor(Qt::SizeFDiagCursor);
    grip->setMouseTracking(true); // moves count without a button held
    grip->makeControl({.role = ControlRole::Grip,
                       .name = QStringLiteral("Resize"),
                       .reach = Reach::ByItsOwner,
                       .press = Press::OwnAction});
    connect(grip, &EventLabel::mouseDown, this, [this](Qt::MouseButton button, int, int) {
        if (button == Qt::LeftButton)
            held_ = true;
    });
    connect(grip, &EventLabel::mouseUp, this, [this](Qt::MouseButton, int, int) { held_ = false; });
    bindEvent(grip, &EventLabel::mouseMove, this, [this](int x, int y) { movePointer({x, y}); });
}

void FrameGrip::movePointer(QPoint pointer)
{
    std::optional<QSize> newSize;
    if (held_) {
        const int gripLeft = window_.pieces().rightBorder->x();
        // The smallest size applies to width and height separately: 120 by 300 becomes 160 by 300.
        newSize = gripWindowSize(gripLeft, pointer, window_.grabOffset().y()).expandedTo(kSmallestWindow);
        window_.resizeFrame(*newSize);
    }
    if (moved_)
        moved_(newSize);
}

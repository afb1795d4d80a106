#pragma once
// The right border of a framed window as a resize grip: held, it drags the window's
// right and bottom edges; every pointer move over it, held or not, is reported so
// a folder window can place its grid again. Assistive tools, which cannot drag, see
// a grip named "Resize" whose press enlarges or restores the window.
#include <QObject>
#include <QSize>

#include <functional>
#include <optional>

class FramedWindow;

class FrameGrip : public QObject {
    Q_OBJECT
public:
    // `moved` gets the window's new size while the grip is held, nothing otherwise;
    // the frame has already taken that size.
    using Moved = std::function<void(std::optional<QSize> newSize)>;
    FrameGrip(FramedWindow& window, Moved moved = {});

    bool held() const { return held_; }
    // A pointer move at `pointer` inside the grip.
    void movePointer(QPoint pointer);

private:
    FramedWindow& window_;
    Moved moved_;
    bool held_ = false;
};

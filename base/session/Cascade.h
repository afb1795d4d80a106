#pragma once
// Where the menus place the next window they open: each opening moves the place
// 40 pixels right and 30 down; the top comes back to 100 once it is past 400.
#include <QPoint>

class Cascade {
public:
    static constexpr int kStartLeft = 300;
    static constexpr int kStartTop = 100;

    // The place for the next window; then the cascade moves on. Without `wrap` the
    // top is not brought back (the Preferences entry's placement).
    QPoint next(bool wrap);
    void reset() { left_ = kStartLeft, top_ = kStartTop; }

    int left() const { return left_; }
    int top() const { return top_; }
    void moveTo(QPoint at) { left_ = at.x(), top_ = at.y(); }

private:
    static constexpr int kStepLeft = 40;
    static constexpr int kStepTop = 30;
    static constexpr int kWrapAbove = 400;

    int left_ = kStartLeft;
    int top_ = kStartTop;
};

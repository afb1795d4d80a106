#include "Cascade.h"

QPoint Cascade::next(bool wrap)
{
    if (wrap && top_ > kWrapAbove)
        top_ = kStartTop;
    const QPoint at(left_, top_);
    left_ += kStepLeft; // never brought back: the windows move right for the whole run
    top_ += kStepTop;
    return at;
}

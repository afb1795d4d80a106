#pragma once
// Paint, drawing with eight tools and two colours.
#include "base/frame/FramedWindow.h"

class PaintWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit PaintWindow(DesktopSession& session);
};

#pragma once
// TForm11: the Help viewer.
#include "shell/frame/FramedWindow.h"

class TForm11 : public FramedWindow {
public:
    TForm11() : FramedWindow(frameSpec(11)) {}
};

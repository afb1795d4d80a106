#pragma once
// TForm7: the Windows program launcher: starts a program by its path.
#include "shell/frame/FramedWindow.h"

class TForm7 : public FramedWindow {
public:
    TForm7() : FramedWindow(frameSpec(7)) {}
};

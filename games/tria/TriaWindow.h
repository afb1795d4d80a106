#pragma once
// TForm3: Tria, noughts and crosses against the computer.
#include "shell/frame/FramedWindow.h"

class TForm3 : public FramedWindow {
public:
    TForm3() : FramedWindow(frameSpec(3)) {}
};

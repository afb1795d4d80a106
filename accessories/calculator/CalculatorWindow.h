#pragma once
// TForm8: the Calculator.
#include "shell/frame/FramedWindow.h"

class TForm8 : public FramedWindow {
public:
    TForm8() : FramedWindow(frameSpec(8)) {}
};

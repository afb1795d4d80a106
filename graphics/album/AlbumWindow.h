#pragma once
// TForm12: the Album, the picture viewer.
#include "shell/frame/FramedWindow.h"

class TForm12 : public FramedWindow {
public:
    TForm12() : FramedWindow(frameSpec(12)) {}
};

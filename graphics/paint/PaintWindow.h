#pragma once
// TForm25: Paint, a small raster paint program.
#include "shell/frame/FramedWindow.h"

class TForm25 : public FramedWindow {
public:
    TForm25() : FramedWindow(frameSpec(25)) {}
};

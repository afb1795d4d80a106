#pragma once
// TForm24: Pacman.
#include "shell/frame/FramedWindow.h"

class TForm24 : public FramedWindow {
public:
    TForm24() : FramedWindow(frameSpec(24)) {}
};

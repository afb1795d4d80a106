#pragma once
// TForm20: the Trash window.
#include "shell/frame/FramedWindow.h"

class TForm20 : public FramedWindow {
public:
    TForm20() : FramedWindow(frameSpec(20)) {}
};

#pragma once
// TForm23: the web browser with eleven tabs.
#include "shell/frame/FramedWindow.h"

class TForm23 : public FramedWindow {
public:
    TForm23() : FramedWindow(frameSpec(23)) {}
};

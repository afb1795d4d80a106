#pragma once
// TForm14: Administration: install and uninstall.
#include "shell/frame/FramedWindow.h"

class TForm14 : public FramedWindow {
public:
    TForm14() : FramedWindow(frameSpec(14)) {}
};

#pragma once
// TForm13: Preferences: the pictures of the four desktops.
#include "shell/frame/FramedWindow.h"

class TForm13 : public FramedWindow {
public:
    TForm13() : FramedWindow(frameSpec(13)) {}
};

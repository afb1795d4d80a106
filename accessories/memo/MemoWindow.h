#pragma once
// TForm2: the Memo, a small text editor over the Documents folder.
#include "shell/frame/FramedWindow.h"

class TForm2 : public FramedWindow {
public:
    TForm2() : FramedWindow(frameSpec(2)) {}
};

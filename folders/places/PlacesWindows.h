#pragma once
// The Home, Desktop and CD/DVD windows: pictures that open other windows.
#include "shell/frame/FramedWindow.h"

// TForm4: the Desktop window.
class TForm4 : public FramedWindow { public: TForm4() : FramedWindow(frameSpec(4)) {} };
// TForm10: the Home window.
class TForm10 : public FramedWindow { public: TForm10() : FramedWindow(frameSpec(10)) {} };
// TForm19: the CD/DVD window.
class TForm19 : public FramedWindow { public: TForm19() : FramedWindow(frameSpec(19)) {} };

#pragma once
// TForm5: Sudoku, three built-in puzzles.
#include "shell/frame/FramedWindow.h"

class TForm5 : public FramedWindow {
public:
    TForm5() : FramedWindow(frameSpec(5)) {}
};

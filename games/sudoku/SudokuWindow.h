#pragma once
// Sudoku with its built-in puzzles.
#include "base/frame/FramedWindow.h"

class SudokuWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit SudokuWindow(DesktopSession& session);
};

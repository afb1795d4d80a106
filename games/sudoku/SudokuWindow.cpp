#include "SudokuWindow.h"

SudokuWindow::SudokuWindow(DesktopSession& session) : FramedWindow(WindowId::Sudoku, session) {}

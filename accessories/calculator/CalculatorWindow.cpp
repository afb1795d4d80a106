#include "CalculatorWindow.h"

CalculatorWindow::CalculatorWindow(DesktopSession& session) : FramedWindow(WindowId::Calculator, session) {}

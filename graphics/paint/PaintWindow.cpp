#include "PaintWindow.h"

PaintWindow::PaintWindow(DesktopSession& session) : FramedWindow(WindowId::Paint, session) {}

#include "TriaWindow.h"

TriaWindow::TriaWindow(DesktopSession& session) : FramedWindow(WindowId::Tria, session) {}

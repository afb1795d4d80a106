#include "HomeWindow.h"

HomeWindow::HomeWindow(DesktopSession& session) : FramedWindow(WindowId::Home, session) {}

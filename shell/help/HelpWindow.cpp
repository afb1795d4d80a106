#include "HelpWindow.h"

HelpWindow::HelpWindow(DesktopSession& session) : FramedWindow(WindowId::Help, session) {}

#include "AdministrationWindow.h"

AdministrationWindow::AdministrationWindow(DesktopSession& session) : FramedWindow(WindowId::Administration, session) {}

#include "LauncherWindow.h"

LauncherWindow::LauncherWindow(DesktopSession& session) : FramedWindow(WindowId::Launcher, session) {}

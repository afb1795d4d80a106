#include "BrowserWindow.h"

BrowserWindow::BrowserWindow(DesktopSession& session) : FramedWindow(WindowId::Browser, session) {}

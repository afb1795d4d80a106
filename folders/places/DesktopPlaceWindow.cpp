#include "DesktopPlaceWindow.h"

DesktopPlaceWindow::DesktopPlaceWindow(DesktopSession& session) : FramedWindow(WindowId::DesktopPlace, session) {}

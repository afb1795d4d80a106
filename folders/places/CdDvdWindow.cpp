#include "CdDvdWindow.h"

CdDvdWindow::CdDvdWindow(DesktopSession& session) : FramedWindow(WindowId::CdDvd, session) {}

#include "CdDvdWindow.h"

#include "folders/view/FrameGrip.h"

// An empty framed window: its frame, the two strips and "Help", which does nothing.
CdDvdWindow::CdDvdWindow(DesktopSession& session) : FramedWindow(WindowId::CdDvd, session)
{
    new FrameGrip(*this);
}

/*
 * A framed window type that adds only its own constructor.
 */
#pragma once
// The CD/DVD window.
#include "base/frame/FramedWindow.h"

class CdDvdWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit CdDvdWindow(DesktopSession& session);
};

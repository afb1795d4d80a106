#pragma once
// The Album, a viewer of the pictures folder.
#include "base/frame/FramedWindow.h"

class AlbumWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit AlbumWindow(DesktopSession& session);
};

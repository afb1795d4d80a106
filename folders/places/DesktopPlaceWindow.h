#pragma once
// The Desktop window: the desktop's places Home, Computer and Trash as icons.
#include "base/frame/FramedWindow.h"

#include <memory>

class PlaceIcons;

class DesktopPlaceWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit DesktopPlaceWindow(DesktopSession& session);
    ~DesktopPlaceWindow() override;
    PlaceIcons& icons() { return *icons_; }

private:
    std::unique_ptr<PlaceIcons> icons_;
};

#pragma once
// The Home window: the user's six folders as icons, each opening its folder window.
#include "base/frame/FramedWindow.h"

#include <memory>

class PlaceIcons;

class HomeWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit HomeWindow(DesktopSession& session);
    ~HomeWindow() override;
    PlaceIcons& icons() { return *icons_; }

private:
    std::unique_ptr<PlaceIcons> icons_;
};

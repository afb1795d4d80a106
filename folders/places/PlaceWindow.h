#pragma once
// The Home, Desktop and CD/DVD windows: a framed window with a grip and a few
// fixed icons, each a picture with its caption; a click selects one, a
// double-click shows the window it stands for. The arrow keys move the selection
// through the icons as they stand, Enter opens the selected one. What sets them
// apart is their row of the place window table: their icons (CD/DVD has none).
#include "base/frame/FramedWindow.h"

#include <QPoint>

#include <optional>
#include <span>
#include <vector>

class EventLabel;
class Picture;
class PlaceIconList;

struct PlaceIcon {
    const char* picture; // 64 x 64 art
    QPoint pictureAt;
    const char* caption;
    QPoint captionAt;
    std::optional<WindowId> opens; // shown on a double-click
};

struct PlaceWindowRow {
    WindowId id;
    std::span<const PlaceIcon> icons;
};

class PlaceWindow : public FramedWindow {
    Q_OBJECT
public:
    PlaceWindow(WindowId id, DesktopSession& session);

    Picture* picture(int i) const;
    EventLabel* caption(int i) const;
    int iconCount() const { return static_cast<int>(icons_.size()); }

    // Highlights this icon's caption and no other.
    void select(int i);
    // Shows the icon's window where it stands, without a fade; a shown one stays as it is.
    void open(int i);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void buildOwnContents() override;

private:
    void addIcon(int i, const PlaceIcon& icon);

    std::span<const PlaceIcon> icons_;
    PlaceIconList* list_ = nullptr; // none without icons
    std::optional<int> selected_;
    std::vector<Picture*> pictures_;
    std::vector<EventLabel*> captions_;
};

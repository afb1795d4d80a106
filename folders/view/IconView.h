#pragma once
// Draws the icon pairs of one folder or Trash window and turns the pointer into
// events on them: one widget for all the pairs, under the window's strips, so the
// strips cover the pairs that slide under them. Tab stops on it; the window's keys
// move its selection. Assistive tools see it as the list of the folder's entries
// (AccessibleIconView), named by its accessible name.
#include "base/core/Places.h"
#include "base/session/PictureCache.h"
#include "folders/model/IconGrid.h"

#include <QAccessible>
#include <QPixmap>
#include <QWidget>

class DesktopSession;

// The picture of an icon kind, decoded once for the session; raises EError when its
// file cannot be loaded (and is asked again next time).
QPixmap iconPixmap(Icon icon, const PlaceMap& places, PictureCache& pictures);
// Makes sure the pictures of the pairs in use are loaded; raises like iconPixmap.
void loadIcons(const IconGrid& grid, const PlaceMap& places, PictureCache& pictures);

// The captions' font: the application's, without kerning, so that a caption is as
// wide as its characters' advances.
QFont captionFont();
// The width of a caption as the view draws it: a new measure, and the session's
// (made on first use), which its windows share.
CaptionMeasure newCaptionMeasure();
CaptionMeasure captionMeasure(DesktopSession& session);

class IconView : public QWidget {
    Q_OBJECT
public:
    IconView(const IconGrid& grid, const PlaceMap& places, PictureCache& pictures, QWidget* parent);

    const IconGrid& grid() const { return grid_; }
    int captionHeight() const { return fontMetrics().height(); }
    // Draws the selection moved from `before` to `now` and tells assistive tools.
    void showSelection(std::optional<int> before, int now);
    // An assistive tool's actions on pair `pair` of listing `listing`: its press opens
    // it (as a double-click does), its focus selects it (as a click does). Run from
    // the event loop; nothing happens once another listing is shown.
    void openForAssistiveTool(int pair, int listing);
    void selectForAssistiveTool(int pair, int listing);

signals:
    void pairClicked(int pair);
    void pairDoubleClicked(int pair);
    void pairRightPressed(int pair, QPoint globalPos);
    void freeAreaClicked();
    void freeAreaRightPressed(QPoint globalPos);
    // One notch of the wheel; turned towards the user it pages on, as "Next >" does.
    void wheelNotched(bool towardsUser);
    // Opened by an assistive tool's press.
    void pairActivated(int pair);
    // The focus came by the keys or with its window, not by the pointer or back
    // from a menu.
    void focusTaken();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintPair(QPainter& painter, const IconPair& pair, QPoint captionAt) const;
    void tellAssistiveTools(QAccessible::Event event, int pair);

    const IconGrid& grid_;
    const PlaceMap& places_;
    PictureCache& pictures_;
    std::optional<int> pressed_; // the pair a left press began on
    bool pressedFree_ = false;
    int wheelTurned_ = 0; // the wheel's turn not yet paged, in eighths of a degree
};

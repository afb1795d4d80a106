#pragma once
// The frame every framed window (TForm2 ... TForm25) draws for itself: a title strip
// that drags the window, minimize, enlarge and close buttons, thin borders, a white
// title with a black shadow, and the toolbar and status strips.
#include "FrameFamily.h"

#include <QWidget>

#include <cstdint>

class EventLabel;
class LinkLabel;
class Panel;
class Picture;

// Where the frame pieces stand for one window size.
struct FrameLayout {
    QRect window;
    int stripWidth;        // title strip
    int buttonsLeft;       // minimize; enlarge and close follow at +38 and +76
    int rightBorderLeft;
    int sideBorderHeight;
    int bottomBorderWidth;
    int bottomBorderTop;
    int stripsWidth;       // toolbar and status strips
    int statusTop;
    int titleLeft;         // white title
    int shadowLeft;
};

// At design size, at the given place.
FrameLayout restoredLayout(const FrameSpec& row, QPoint at, int titleWidth);
// Over the whole screen below the top panel.
FrameLayout enlargedLayout(QSize screen, int titleWidth);

class FramedWindow : public QWidget {
    Q_OBJECT
public:
    explicit FramedWindow(const FrameSpec& row, QWidget* parent = nullptr);

    const FrameSpec& row() const { return row_; }

    // Drag and enlarge state.
    std::int32_t CLIC = 0;  // 1 while a button pressed on the title strip is held
    std::int32_t CLIC2 = 0; // 1 while enlarged
    std::int32_t POSX = 0;  // grab point inside the title strip
    std::int32_t POSY = 0;

    Picture* Image1;  // title strip
    Picture* Image2;  // minimize
    Picture* Image3;  // enlarge
    Picture* Image4;  // close
    Picture* Image15; // title corner
    Picture* Image7;  // left border
    Picture* Image8;  // right border
    Picture* Image6;  // bottom border
    EventLabel* Label13 = nullptr; // white title
    EventLabel* Label12 = nullptr; // its black shadow
    Panel* Panel1 = nullptr;       // toolbar strip
    Panel* Panel2 = nullptr;       // status strip
    LinkLabel* HelpLabel = nullptr; // the toolbar label "Help"

    void Image1MouseDown(Qt::MouseButton button, int X, int Y);
    void Image1MouseMove(int X, int Y);
    void Image1MouseUp(Qt::MouseButton button, int X, int Y);
    virtual void Image2Click(); // minimize
    virtual void Image3Click(); // enlarge / restore
    virtual void Image4Click(); // close

    // Shows the window where it is (or centred, for the windows designed so).
    void showPlainly();

protected:
    // Windows that place controls of their own when enlarged or restored.
    virtual void placeOwnControls(bool enlarged) { (void)enlarged; }
    void applyLayout(const FrameLayout& layout);
    int titleWidth() const;
    void showEvent(QShowEvent* event) override;

private:
    void buildPieces();
    void bindFrameEvents();
    void HelpLabelClick();

    const FrameSpec& row_;
};

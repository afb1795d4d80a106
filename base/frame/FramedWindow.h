#pragma once
// The frame every framed window draws for itself: a title strip that drags the
// window, minimize, enlarge and close buttons, thin borders, a white title with a
// black shadow, and the toolbar and status strips. What differs between windows is
// their row of the window catalog. Assistive tools see a window or a dialog named
// by its title.
#include "FrameLayout.h"
#include "base/session/DesktopSession.h"
#include "base/session/WindowCatalog.h"
#include "base/widgets/OnDemandWindow.h"

class EventLabel;
class LinkLabel;
class Panel;
class Picture;

class FramedWindow : public OnDemandWindow {
    Q_OBJECT
public:
    FramedWindow(WindowId id, DesktopSession& session, QWidget* parent = nullptr);

    WindowId id() const { return row_.id; }
    const WindowRow& row() const { return row_; }

    // The title-bar buttons' actions.
    void minimize();       // fade out and hide, and list the window on the taskbar
    void toggleEnlarged(); // enlarge over the screen, or restore at the restore place
    // The right-edge grip's resize: the frame takes the size where it stands, with
    // the title centred.
    void resizeFrame(QSize size);
    void closeFaded(); // fade out and hide; the contents stay
    // Moves the window wholly into the free area of the screen it is on, shrinking
    // it where it is larger; an enlarged one covers that screen's free area.
    void keepOnScreen();

    void showFaded();

    // Dragging by the title strip; positions are inside the strip.
    void grabTitle(QPoint at);
    void dragTitleTo(QPoint at);
    void releaseTitle();

    // The enlarge button of a window that keeps its size, and the minimize button of
    // one without a taskbar button, do nothing: the title strip shows in their
    // place, and neither the keyboard nor assistive tools are offered them.
    bool isInertTitleButton(const QObject* piece) const;

    bool isEnlarged() const { return enlarged_; }
    bool isDragging() const { return dragging_; }
    QPoint grabOffset() const { return grabOffset_; }

    struct Pieces {
        Picture* titleStrip;
        Picture* minimizeButton;
        Picture* enlargeButton;
        Picture* closeButton;
        Picture* titleCorner;
        Picture* leftBorder;
        Picture* rightBorder;
        Picture* bottomBorder;
        EventLabel* title = nullptr;       // white
        EventLabel* titleShadow = nullptr; // black, one pixel off
        Panel* toolbar = nullptr;
        Panel* statusBar = nullptr;
        LinkLabel* helpLink = nullptr; // the toolbar label "Help"
    };
    const Pieces& pieces() const { return pieces_; }

protected:
    DesktopSession& session() { return session_; }
    Panel* toolbar() { return pieces_.toolbar; }
    Panel* statusBar() { return pieces_.statusBar; }
    // Windows that place controls of their own when enlarged or restored.
    virtual void placeOwnControls(bool enlarged) { (void)enlarged; }
    void showEvent(QShowEvent* event) override;
    // Alt+F4, and Escape where no text is being edited, press the close button;
    // Enter presses the focused push button.
    void keyPressEvent(QKeyEvent* event) override;
    // A window manager's close (its own Alt+F4, say) presses the close button: the
    // window fades out and hides, its contents stay. The program's own closes are
    // plain.
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildPieces();
    void buildTitle();
    void bindFrameEvents();
    void applyLayout(const FrameLayout& layout);
    int titleWidth() const;
    void showHelp();
    void focusOwnControl();
    bool focusFirstOwnControl(); // false when it has none
    bool isTitleButton(const QWidget* w) const;

    const WindowRow& row_;
    DesktopSession& session_;
    Pieces pieces_{};
    bool dragging_ = false; // a button pressed on the title strip is held
    bool enlarged_ = false;
    QPoint grabOffset_; // where the title strip was grabbed
};

// Lets Qt's accessibility layer see framed windows as windows or dialogs, where it
// would see a plain client area; the desktop installs it once at start.
void installFrameAccessibility();

#include "FramedWindow.h"

#include "Fades.h"
#include "data/artwork/ArtPaths.h"
#include "base/core/Screen.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"
#include "base/widgets/Picture.h"
#include "base/widgets/ArtPictures.h"
#include "base/widgets/ReadingOrder.h"
#include "base/widgets/Theme.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <algorithm>
#include <vector>

using namespace frame;

namespace {
constexpr int kTitleFontPixels = 12;
constexpr int kHelpLinkWidth = 30;

// A field the user types into, where Escape belongs to the field.
bool editsText(const QWidget* w)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(w))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return !plain->isReadOnly();
    return false;
}

// A framed window as assistive tools see it: named by its title, or by its
// accessible name where it shows none; a title-bar button that does nothing in it
// is not one of its controls.
class AccessibleFramedWindow : public QAccessibleWidget {
public:
    explicit AccessibleFramedWindow(FramedWindow* window)
        : QAccessibleWidget(window,
                            window->row().announced == Announced::AsDialog ? QAccessible::Dialog : QAccessible::Window)
    {
    }

    int childCount() const override { return static_cast<int>(offered().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QAccessibleInterface*> children = offered();
        return index >= 0 && index < static_cast<int>(children.size()) ? children[std::size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QAccessibleInterface*> children = offered();
        const auto at = std::find(children.begin(), children.end(), child);
        return at == children.end() ? -1 : static_cast<int>(at - children.begin());
    }

private:
    std::vector<QAccessibleInterface*> offered() const
    {
        const auto* window = static_cast<const FramedWindow*>(widget());
        std::vector<QAccessibleInterface*> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            if (QAccessibleInterface* c = QAccessibleWidget::child(i); c && !window->isInertTitleButton(c->object()))
                children.push_back(c);
        return children;
    }
};

QAccessibleInterface* framedWindowFactory(const QString&, QObject* object)
{
    auto* window = qobject_cast<FramedWindow*>(object);
    return window ? new AccessibleFramedWindow(window) : nullptr;
}

Qt::WindowFlags frameFlags(const DesktopSession& session)
{
    const Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    return session.framedWindows() == DesktopSession::FramedWindows::KeptAbove ? flags | Qt::WindowStaysOnTopHint
                                                                               : flags;
}
} // namespace

FramedWindow::FramedWindow(WindowId id, DesktopSession& session, QWidget* parent)
    : OnDemandWindow(parent, frameFlags(session)),
      row_(windowRow(id)),
      session_(session)
{
    setObjectName(QString::fromLatin1(row_.name));
    if (row_.title)
        setWindowTitle(QString::fromUtf8(row_.title));
    if (row_.background == Background::White) {
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setAutoFillBackground(true);
    }
    buildPieces();
    bindFrameEvents();
    applyLayout(restoredLayout(row_.design, row_.titleLeft, row_.shadowDx));
    // An enlarged window covers its screen as that changes; a window left on no
    // screen at all comes back onto one.
    followScreens(this, [this] {
        if (enlarged_ || !QGuiApplication::screenAt(geometry().center()))
            keepOnScreen();
    });
}

void FramedWindow::buildPieces()
{
    auto picture = [this](const char* art) {
        auto* p = new Picture(this);
        p->setPicture(artPixmap(art));
        return p;
    };
    pieces_.titleStrip = picture(art::kFrameTitle);
    pieces_.titleCorner = picture(art::kFrameCorner);
    pieces_.minimizeButton = picture(art::kFrameMinimize);
    pieces_.enlargeButton = picture(art::kFrameEnlarge);
    pieces_.closeButton = picture(art::kFrameClose);
    pieces_.leftBorder = picture(art::kFrameBorderLeft);
    pieces_.rightBorder = picture(art::kFrameBorderRight);
    pieces_.bottomBorder = picture(art::kFrameBorderBottom);
    pieces_.titleStrip->makeControl(
        {.role = ControlRole::TitleBar, .name = windowTitle(), .reach = Reach::ByItsOwner, .press = Press::OwnAction});

    const struct {
        Picture* button;
        const char* normal;
        const char* hover;
        const char* name;
    } buttons[] = {
        {pieces_.minimizeButton, art::kFrameMinimize, art::kFrameMinimizeHover, "Minimize"},
        {pieces_.enlargeButton, art::kFrameEnlarge, art::kFrameEnlargeHover, "Enlarge"},
        {pieces_.closeButton, art::kFrameClose, art::kFrameCloseHover, "Close"},
    };
    for (const auto& b : buttons) {
        if (isInertTitleButton(b.button)) {
            // No button there: the title strip goes on in its place, and nothing
            // offers it.
            b.button->setPicture(artPixmap(art::kFrameTitle));
            continue;
        }
        b.button->makeControl({.name = QString::fromLatin1(b.name)});
        connect(b.button, &EventLabel::mouseEntered, b.button,
                [p = b.button, art = b.hover] { p->setPicture(artPixmap(art)); });
        connect(b.button, &EventLabel::mouseLeft, b.button,
                [p = b.button, art = b.normal] { p->setPicture(artPixmap(art)); });
    }

    if (row_.strips.testFlag(Strip::Toolbar))
        pieces_.toolbar = new Panel(theme::menuBar(), this);
    if (row_.strips.testFlag(Strip::Status))
        pieces_.statusBar = new Panel(theme::menuBar(), this);
    if (row_.helpLink != HelpLink::None && pieces_.toolbar) {
        pieces_.helpLink = new LinkLabel(QStringLiteral("Help"), pieces_.toolbar);
        pieces_.helpLink->setGeometry(row_.helpLeft, 0, kHelpLinkWidth, kStripHeight);
        if (row_.helpLink == HelpLink::ShowsHelp)
            bindEvent(pieces_.helpLink, &EventLabel::clicked, this, &FramedWindow::showHelp);
    }
    if (row_.title)
        buildTitle();
}

void FramedWindow::buildTitle()
{
    QFont font = this->font();
    font.setPixelSize(kTitleFontPixels);
    font.setBold(true);
    const QString title = QString::fromUtf8(row_.title);
    pieces_.titleShadow = new EventLabel(this);
    pieces_.title = new EventLabel(this);
    for (EventLabel* l : {pieces_.titleShadow, pieces_.title}) {
        l->setFont(font);
        l->setText(title);
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(QFontMetrics(font).horizontalAdvance(title) + 2, kTitleHeightText);
        // The title is text on the strip: drags go through to the strip below.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    pieces_.titleShadow->setFontColor(Qt::black);
    pieces_.titleShadow->makeShadow();
    pieces_.title->setFontColor(Qt::white);
}

void FramedWindow::bindFrameEvents()
{
    bindEvent(pieces_.titleStrip, &EventLabel::mouseDown, this, [this](Qt::MouseButton, int x, int y) {
        grabTitle({x, y});
    });
    bindEvent(pieces_.titleStrip, &EventLabel::mouseMove, this, [this](int x, int y) { dragTitleTo({x, y}); });
    bindEvent(pieces_.titleStrip, &EventLabel::mouseUp, this, [this](Qt::MouseButton, int, int) { releaseTitle(); });
    if (!isInertTitleButton(pieces_.minimizeButton))
        bindEvent(pieces_.minimizeButton, &EventLabel::clicked, this, &FramedWindow::minimize);
    if (!isInertTitleButton(pieces_.enlargeButton))
        bindEvent(pieces_.enlargeButton, &EventLabel::clicked, this, &FramedWindow::toggleEnlarged);
    bindEvent(pieces_.closeButton, &EventLabel::clicked, this, &FramedWindow::closeFaded);
}

bool FramedWindow::isInertTitleButton(const QObject* piece) const
{
    // A window without a taskbar button cannot be brought back once minimized.
    return (piece == pieces_.enlargeButton && row_.enlarge == Enlarge::Nothing) ||
           (piece == pieces_.minimizeButton && !row_.taskbar.caption);
}

// A window without a title counts as 0 wide, so callers can centre without a check of their own.
int FramedWindow::titleWidth() const
{
    return pieces_.title ? pieces_.title->width() : 0;
}

// Places every piece of the frame from one set of measures, so that they stay in step with the
// window's size. The toolbar, status strip and title may be null; the other pieces may not.
void FramedWindow::applyLayout(const FrameLayout& l)
{
    setGeometry(l.window);
    pieces_.titleStrip->setGeometry(0, 0, l.stripWidth, kTitleHeight);
    pieces_.titleCorner->setGeometry(0, 0, kCornerWidth, kTitleHeight);
    pieces_.minimizeButton->setGeometry(l.buttonsLeft, 0, kButtonWidth, kTitleHeight);
    pieces_.enlargeButton->setGeometry(l.buttonsLeft + kButtonWidth, 0, kButtonWidth, kTitleHeight);
    pieces_.closeButton->setGeometry(l.buttonsLeft + 2 * kButtonWidth, 0, kCloseWidth, kTitleHeight);
    pieces_.leftBorder->setGeometry(0, kTitleHeight, kBorder, l.sideBorderHeight);
    pieces_.rightBorder->setGeometry(l.rightBorderLeft, kTitleHeight, kBorder, l.sideBorderHeight);
    pieces_.bottomBorder->setGeometry(0, l.bottomBorderTop, l.bottomBorderWidth, kBorder);
    if (pieces_.toolbar)
        pieces_.toolbar->setGeometry(kBorder, kTitleHeight, l.stripsWidth, kStripHeight);
    if (pieces_.statusBar)
        pieces_.statusBar->setGeometry(kBorder, l.statusTop, l.stripsWidth, kStripHeight);
    if (pieces_.title) {
        pieces_.title->move(l.titleLeft, kTitleTop);
        // One pixel lower than the white title, which makes it show as a shadow even when both
        // share the same left edge.
        pieces_.titleShadow->move(l.shadowLeft, kTitleTop + 1);
    }
}

void FramedWindow::grabTitle(QPoint at)
{
    dragging_ = true;
    grabOffset_ = at;
}

// With the window at (100, 80) and the strip grabbed at (10, 5), a move to (14, 5) puts the window
// at (104, 80).
void FramedWindow::dragTitleTo(QPoint at)
{
    // The grabbed point stays under the pointer; an enlarged window does not move.
    if (dragging_ && !enlarged_)
        move(pos() + at - grabOffset_);
}

void FramedWindow::releaseTitle()
{
    dragging_ = false;
}

void FramedWindow::minimize()
{
    if (!row_.taskbar.caption)
        return; // a window without a taskbar button cannot be brought back
    // The fade blocks until it ends, so the order decides whether the taskbar button appears
    // before the window fades or after it has gone.
    if (row_.taskbar.minimize == MinimizeShows::ButtonBeforeFade) {
        session_.taskbar().add(id());
        hideFaded(*session_.host().effects, this);
    } else {
        hideFaded(*session_.host().effects, this);
        session_.taskbar().add(id());
    }
}

void FramedWindow::toggleEnlarged()
{
    if (row_.enlarge == Enlarge::Nothing)
        return;
    buildContents(); // its own controls are placed with the frame
    enlarged_ = !enlarged_;
    // Over the screen the window is on, or back at that screen's restore place.
    const QScreen* on = screenHolding(geometry());
    if (enlarged_) {
        applyLayout(enlargedLayout(freeAreaOf(on), titleWidth()));
    } else {
        const QRect restored(on ? on->geometry().topLeft() + kRestorePlace : kRestorePlace, row_.design.size());
        applyLayout(restoredLayout(restored, row_.titleLeft, row_.shadowDx));
    }
    placeOwnControls(enlarged_);
}

void FramedWindow::keepOnScreen()
{
    const QScreen* on = screenHolding(geometry());
    if (enlarged_) {
        applyLayout(enlargedLayout(freeAreaOf(on), titleWidth()));
        placeOwnControls(true);
        return;
    }
    const QRect fitted = fitInto(geometry(), freeAreaOf(on));
    if (fitted.size() != size())
        resizeFrame(fitted.size());
    move(fitted.topLeft());
}

// Keeps the top left corner and centres the title: at width 400, a title 100 wide starts at 150.
// enlarged_ stays as it was.
void FramedWindow::resizeFrame(QSize size)
{
    const int titleLeft = size.width() / 2 - titleWidth() / 2;
    applyLayout(restoredLayout(QRect(pos(), size), titleLeft, row_.shadowDx));
}

// Only hides the window: the object and its state live on, and it can be shown again.
void FramedWindow::closeFaded()
{
    hideFaded(*session_.host().effects, this);
}

// The leading :: picks the free function from Fades.h; without it the name would find this method,
// which takes no arguments.
void FramedWindow::showFaded()
{
    ::showFaded(*session_.host().effects, this);
}

void FramedWindow::showHelp()
{
    session_.windows().window(WindowId::Help).show();
}

void FramedWindow::showEvent(QShowEvent* event)
{
    if (row_.placement == Placement::CentredWhenShown) {
        const QRect s = desktopScreen();
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }
    QWidget::showEvent(event);
    // A shown window is the active one: the keys go to it, and windows that read
    // their folder on activation (the Album, Preferences) do so as it comes on screen.
    activateWindow();
    focusOwnControl();
}

void FramedWindow::focusOwnControl()
{
    // A window that chose its own control keeps it; else the keys start at its first
    // control under the title bar, where Enter does not minimize it.
    if (focusWidget() && !isTitleButton(focusWidget()))
        return;
    focusFirstOwnControl();
}

bool FramedWindow::isTitleButton(const QWidget* w) const
{
    return w == pieces_.minimizeButton || w == pieces_.enlargeButton || w == pieces_.closeButton;
}

bool FramedWindow::focusFirstOwnControl()
{
    for (QWidget* control : controlsInReadingOrder(this))
        if (!isTitleButton(control)) {
            control->setFocus(Qt::ActiveWindowFocusReason);
            return true;
        }
    return false;
}

void FramedWindow::keyPressEvent(QKeyEvent* event)
{
    const bool altF4 = event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier;
    const bool escape = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    if (altF4 || (escape && !editsText(focusWidget()))) {
        pieces_.closeButton->press(); // with whatever the window binds to its close button
        return;
    }
    // Qt's push buttons take Enter only in its dialogs: here Enter presses the focused
    // one as Space does, in every window alike.
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && button && button->isEnabled()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FramedWindow::closeEvent(QCloseEvent* event)
{
    // The program's own closes (all windows at quit) close as asked.
    if (!event->spontaneous()) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    if (isVisible())
        pieces_.closeButton->press();
}

bool FramedWindow::focusNextPrevChild(bool next)
{
    // Qt asks this too when the focused control is hidden (a page's link, a closed
    // drop-down's entry): the focus stays in the window's own controls, never
    // passing to a title-bar button, where Enter would minimize the window.
    if (const QWidget* focus = focusWidget(); focus && !focus->isVisibleTo(this) && focusFirstOwnControl())
        return true;
    return focusInReadingOrder(this, next);
}

void installFrameAccessibility()
{
    QAccessible::installFactory(framedWindowFactory); // Qt keeps one of each factory
}

/*
 * Builds a window's own frame from one FrameSpec row and runs it. The constructor makes the
 * pieces, binds the mouse events and places everything through applyLayout, which runs again on
 * each enlarge and restore. The two layout functions only do the arithmetic, so the window and its
 * pieces always change together from one FrameLayout. CLIC and CLIC2 carry the drag and enlarge
 * state between events, and minimize passes the window's button to the shared taskbar list.
 */
#include "FramedWindow.h"

#include "Fades.h"
#include "data/artwork/ArtPaths.h"
#include "shell/Forms.h"
#include "shell/core/Failure.h"
#include "shell/core/Screen.h"
#include "shell/core/SharedState.h"
#include "shell/panels/BottomPanel.h"
#include "shell/widgets/EventLabel.h"
#include "shell/widgets/Panel.h"
#include "shell/widgets/Picture.h"
#include "shell/widgets/Theme.h"

#include <QFontMetrics>
#include <QGuiApplication>

// A 396 by 300 window gets its buttons from 278, the right border at 393, the bottom border at 297
// and the status strip at 274, so that its 23 pixels end where the bottom border starts. The
// title's left comes from the row, so the title width is not needed.
FrameLayout restoredLayout(const FrameSpec& s, QPoint at, int)
{
    const int W = s.design.width();
    const int H = s.design.height();
    return {QRect(at, s.design.size()), W - 118, W - 118, W - 3, H - 30, W, H - 3, W - 5, H - 26,
            s.titleLeft, s.titleLeft + s.shadowDx};
}

// On a 1024 by 768 screen the window is 1024 by 718 from y 23, with the bottom border at 715 and
// the status strip at 692. A title 60 wide is centred at 512 - 30 = 482. Title and shadow share
// one left here, so the shadow shows only by standing one pixel lower.
FrameLayout enlargedLayout(QSize screen, int titleWidth)
{
    const int SW = screen.width();
    const int SH = screen.height();
    const int title = SW / 2 - titleWidth / 2;
    return {QRect(0, 23, SW, SH - 50), SW - 108, SW - 118, SW - 3, SH - 47, SW, SH - 53, SW - 6, SH - 76,
            title, title};
}

// The row is kept by reference and must outlive the window, as the rows from frameSpec do.
FramedWindow::FramedWindow(const FrameSpec& row, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), row_(row)
{
    if (row.title)
        setWindowTitle(QString::fromUtf8(row.title));
    if (row.white) {
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setAutoFillBackground(true);
    }
    // Must come first: the bindings and the layout use the pieces, and titleWidth() reads the
    // finished title label.
    buildPieces();
    bindFrameEvents();
    applyLayout(restoredLayout(row, row.design.topLeft(), titleWidth()));
}

void FramedWindow::buildPieces()
{
    auto picture = [this](const char* art) {
        auto* p = new Picture(this);
        p->setPicture(artPixmap(art));
        return p;
    };
    Image1 = picture(art::FrameTitle);
    // Later siblings stack on top, so the corner and the buttons are made after the strip; when
    // enlarged, the strip reaches 10 pixels under the buttons.
    Image15 = picture(art::FrameCorner);
    Image2 = picture(art::FrameMinimize);
    Image3 = picture(art::FrameEnlarge);
    Image4 = picture(art::FrameClose);
    Image7 = picture(art::FrameBorderLeft);
    Image8 = picture(art::FrameBorderRight);
    Image6 = picture(art::FrameBorderBottom);

    const struct { Picture* button; const char* normal; const char* hover; } buttons[] = {
        {Image2, art::FrameMinimize, art::FrameMinimizeHover},
        {Image3, art::FrameEnlarge, art::FrameEnlargeHover},
        {Image4, art::FrameClose, art::FrameCloseHover},
    };
    for (const auto& b : buttons) {
        // Button and art pointers are captured by value because the table ends with this method.
        connect(b.button, &EventLabel::mouseEntered, b.button, [p = b.button, art = b.hover] { p->setPicture(artPixmap(art)); });
        connect(b.button, &EventLabel::mouseLeft, b.button, [p = b.button, art = b.normal] { p->setPicture(artPixmap(art)); });
    }

    if (row_.toolbar)
        Panel1 = new Panel(theme::menuBar(), this);
    if (row_.status)
        Panel2 = new Panel(theme::menuBar(), this);
    if (row_.helpLeft > 0 && Panel1) {
        HelpLabel = new LinkLabel(QStringLiteral("Help"), Panel1);
        HelpLabel->setGeometry(row_.helpLeft, 0, 30, 23);
        // Rows with a label but without this flag, such as Paint's, get no click bound here.
        if (row_.helpShowsHelp)
            bindEvent(HelpLabel, &EventLabel::clicked, this, &FramedWindow::HelpLabelClick);
    }

    if (row_.title) {
        QFont font = this->font();
        font.setPixelSize(12);
        font.setBold(true);
        const QString title = QString::fromUtf8(row_.title);
        // The shadow is made first so that the white title stacks above it.
        Label12 = new EventLabel(this);
        Label13 = new EventLabel(this);
        for (EventLabel* l : {Label12, Label13}) {
            l->setFont(font);
            l->setText(title);
            l->setAlignment(Qt::AlignCenter);
            l->setFixedSize(QFontMetrics(font).horizontalAdvance(title) + 2, 14);
            // The title is text on the strip: drags go through to the strip below.
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        Label12->setFontColor(Qt::black);
        Label13->setFontColor(Qt::white);
    }
}

void FramedWindow::bindFrameEvents()
{
    bindEvent(Image1, &EventLabel::mouseDown, this, &FramedWindow::Image1MouseDown);
    bindEvent(Image1, &EventLabel::mouseMove, this, &FramedWindow::Image1MouseMove);
    bindEvent(Image1, &EventLabel::mouseUp, this, &FramedWindow::Image1MouseUp);
    bindEvent(Image2, &EventLabel::clicked, this, &FramedWindow::Image2Click);
    bindEvent(Image3, &EventLabel::clicked, this, &FramedWindow::Image3Click);
    bindEvent(Image4, &EventLabel::clicked, this, &FramedWindow::Image4Click);
}

int FramedWindow::titleWidth() const
{
    // 0 without title labels, so a layout can still be worked out for such a window.
    return Label13 ? Label13->width() : 0;
}

void FramedWindow::applyLayout(const FrameLayout& l)
{
    setGeometry(l.window);
    Image1->setGeometry(0, 0, l.stripWidth, 27);
    Image15->setGeometry(0, 0, 3, 27);
    // The widths 38, 38 and 42 add up to the 118 pixels that restoredLayout keeps for the buttons.
    Image2->setGeometry(l.buttonsLeft, 0, 38, 27);
    Image3->setGeometry(l.buttonsLeft + 38, 0, 38, 27);
    Image4->setGeometry(l.buttonsLeft + 76, 0, 42, 27);
    Image7->setGeometry(0, 27, 3, l.sideBorderHeight);
    Image8->setGeometry(l.rightBorderLeft, 27, 3, l.sideBorderHeight);
    Image6->setGeometry(0, l.bottomBorderTop, l.bottomBorderWidth, 3);
    if (Panel1)
        Panel1->setGeometry(3, 27, l.stripsWidth, 23);
    if (Panel2)
        Panel2->setGeometry(3, l.statusTop, l.stripsWidth, 23);
    if (Label13) {
        Label13->move(l.titleLeft, 7);
        Label12->move(l.shadowLeft, 8);
    }
}

void FramedWindow::Image1MouseDown(Qt::MouseButton, int X, int Y)
{
    // Any mouse button starts a drag.
    CLIC = 1;
    POSX = X;
    POSY = Y;
}

void FramedWindow::Image1MouseMove(int X, int Y)
{
    // The strip moves along with the window, so the difference from the grab point is the whole
    // step: grabbed at 50 and now at 57, a window at x 340 goes to 347. An enlarged window stays
    // put.
    if (CLIC == 1 && CLIC2 == 0)
        move(x() + X - POSX, y() + Y - POSY);
}

void FramedWindow::Image1MouseUp(Qt::MouseButton, int, int)
{
    CLIC = 0;
}

void FramedWindow::Image2Click()
{
    if (row_.taskbarButton == 0)
        return;
    TaskbarButton* button = Form30->BitBtn[row_.taskbarButton];
    // The fade blocks, so the order decides whether the taskbar button appears before the window
    // fades, as for Home, or once it is gone.
    if (row_.addsBeforeFade) {
        ADDTOTASKBAR(button);
        HIDEFADED(this);
    } else {
        HIDEFADED(this);
        ADDTOTASKBAR(button);
    }
}

void FramedWindow::Image3Click()
{
    if (!row_.enlarge)
        return;
    if (CLIC2 == 0) {
        // The layout goes first so that placeOwnControls finds the new sizes; CLIC2 changes last,
        // so an override still sees the old state.
        applyLayout(enlargedLayout(screenSize(), titleWidth()));
        placeOwnControls(true);
        CLIC2 = 1;
    } else {
        // Back to design size at a fixed place, not where the window stood before enlarging.
        applyLayout(restoredLayout(row_, QPoint(713, 80), titleWidth()));
        placeOwnControls(false);
        CLIC2 = 0;
    }
}

void FramedWindow::Image4Click()
{
    // Only hides: the object lives on with its state, CLIC2 included.
    HIDEFADED(this);
}

void FramedWindow::HelpLabelClick()
{
    framedWindow(11)->showPlainly();
}

void FramedWindow::showPlainly()
{
    show();
}

void FramedWindow::showEvent(QShowEvent* event)
{
    // Worked out at each show, so it follows the current screen size: 396 by 300 on 1024 by 768
    // lands at (314, 234).
    if (row_.centred) {
        const QSize s = screenSize();
        move((s.width() - width()) / 2, (s.height() - height()) / 2);
    }
    QWidget::showEvent(event);
}

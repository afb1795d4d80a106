/*
 * Puts a framed window around a grid of icon pairs and passes paging, resizing, showing and
 * activation on to that grid. The derived class owns the grid and must call buildBody() before the
 * window is shown, because the show and paging handlers use grid_ and view_ unchecked. The view
 * does not watch the grid, so the methods that move or select pairs also ask it to redraw.
 */
#include "IconWindow.h"

#include "FrameGrip.h"
#include "IconView.h"
#include "ReplaceQuestion.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"
#include "base/widgets/Theme.h"

#include <QEvent>
#include <QKeyEvent>

namespace {
// Distances from the window's right edge to the strips' labels.
constexpr int kPreviousFromRight = 103;
constexpr int kNextFromRight = 63;
constexpr int kHelpFromRight = 45;
constexpr int kHelpRestoredLeft = 349; // every folder window's, whatever its design had
constexpr int kPagingTop = 6;

EventLabel* pagingLink(const QString& caption, QWidget* strip)
{
    auto* link = new EventLabel(strip);
    link->setFont(theme::pagingFont(link->font()));
    link->setText(caption);
    link->adjustSize();
    QObject::connect(link, &EventLabel::mouseEntered, link, [link] { link->setFontColor(Qt::blue); });
    QObject::connect(link, &EventLabel::mouseLeft, link, [link] { link->setFontColor(Qt::black); });
    return link;
}
} // namespace

IconWindow::IconWindow(WindowId id, DesktopSession& session)
    : FramedWindow(id, session),
      askReplace_([this](const QString& name) { return askReplace(this, name); })
{
}

void IconWindow::buildBody(IconGrid& grid, bool helpFollows)
{
    grid_ = &grid;
    helpFollows_ = helpFollows;
    view_ = new IconView(grid, session().places(), session().pictures(), this);
    view_->setGeometry(rect());
    view_->lower(); // the strips and the frame cover the pairs under them
    connect(view_, &IconView::wheelNotched, this, [this](bool towardsUser) { page(towardsUser); });
    connect(view_, &IconView::pairClicked, this, [this](int pair) {
        grid_->select(pair);
        view_->update();
    });

    previous_ = pagingLink(QStringLiteral("< Prev"), statusBar());
    next_ = pagingLink(QStringLiteral("Next >"), statusBar());
    connect(previous_, &EventLabel::clicked, this, [this] { page(false); });
    connect(next_, &EventLabel::clicked, this, [this] { page(true); });
    placePagingLinks();

    grip_ = new FrameGrip(*this, [this](std::optional<QSize> newSize) {
        // A pointer move without the button held brings no size. The grid is told all the same,
        // but the links and Help stay put because the width has not changed.
        grid_->gripMoved(newSize);
        if (newSize) {
            placePagingLinks();
            placeHelp(width() - kHelpFromRight);
        }
        view_->update();
    });
}

void IconWindow::listed()
{
    // The redraw is requested before loadIcons(), which may raise; in the other order a missing
    // picture would leave the old pairs on screen.
    view_->update();
    loadIcons(*grid_, session().places(), session().pictures());
}

void IconWindow::page(bool next)
{
    next ? grid_->nextRow() : grid_->previousRow();
    view_->update();
}

void IconWindow::pageTo(bool last)
{
    last ? grid_->lastRow() : grid_->firstRow();
    view_->update();
}

void IconWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Home:
        pageTo(false);
        break;
    case Qt::Key_End:
        pageTo(true);
        break;
    default:
        FramedWindow::keyPressEvent(event);
        break;
    }
}

void IconWindow::placePagingLinks()
{
    // Both links hang on the right edge: in a window 400 wide, "< Prev" lands at 297 and "Next >"
    // at 337.
    previous_->move(width() - kPreviousFromRight, kPagingTop);
    next_->move(width() - kNextFromRight, kPagingTop);
}

void IconWindow::placeHelp(int left)
{
    // Does nothing if buildBody() was told that Help stays, or if the frame has no Help link.
    if (helpFollows_ && pieces().helpLink)
        pieces().helpLink->move(left, 0);
}

// Expects the window to have its new size already, since the links, Help and the grid are all
// placed from the current one.
void IconWindow::placeOwnControls(bool enlarged)
{
    placePagingLinks();
    placeHelp(enlarged ? width() - kHelpFromRight : kHelpRestoredLeft);
    grid_->resized(size());
    view_->update();
}

void IconWindow::showEvent(QShowEvent* event)
{
    FramedWindow::showEvent(event);
    // Brings back the pairs that hideEvent() hid; without it a window shown again could stay
    // empty.
    grid_->activated();
    view_->update();
}

// Close and minimize hide the pairs; showing the window again brings back those
// below the toolbar.
void IconWindow::hideEvent(QHideEvent* event)
{
    FramedWindow::hideEvent(event);
    grid_->hideAll();
}

void IconWindow::changeEvent(QEvent* event)
{
    FramedWindow::changeEvent(event);
    // ActivationChange comes both when the window gains and when it loses activation, and only the
    // gain places the pairs again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        grid_->activated();
        view_->update();
    }
}

void IconWindow::resizeEvent(QResizeEvent* event)
{
    FramedWindow::resizeEvent(event);
    // A resize can come before buildBody() has made the view. Afterwards the view keeps covering
    // the whole window, strips included.
    if (view_)
        view_->setGeometry(rect());
}

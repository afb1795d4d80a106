/*
 * Runs the body shared by windows that show icons: the view, the paging links, the resize grip and
 * the folder watch. A derived window calls buildBody once with its grid, before anything that uses
 * the view, and calls listed after filling the grid. Keys, wheel, links and grip all end in a
 * change to the grid followed by a repaint. What differs between windows goes through listAgain
 * and actOnKey. The openers pass a host file to the shell or to one of the session's own programs.
 */
#include "IconWindow.h"

#include "FolderWatch.h"
#include "FrameGrip.h"
#include "IconKeys.h"
#include "IconView.h"
#include "Questions.h"
#include "base/core/Error.h"
#include "base/core/HostBytes.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"
#include "base/widgets/ReadingOrder.h"
#include "base/widgets/Theme.h"
#include "platform/Host.h"

#include <QEvent>
#include <QKeyEvent>

namespace {
// Distances from the window's right edge to the strips' labels.
constexpr int kPreviousFromRight = 103;
constexpr int kNextFromRight = 63;
constexpr int kHelpFromRight = 45;
constexpr int kHelpRestoredLeft = 349; // every folder window's, whatever its design had
constexpr int kPagingTop = 6;

EventLabel* pagingLink(const QString& caption, const QString& name, QWidget* strip)
{
    auto* link = new EventLabel(strip);
    link->setFont(theme::pagingFont(link->font()));
    link->setText(caption);
    link->adjustSize();
    // Made a control with a name of its own, so assistive tools get "Previous" or "Next" and not
    // the caption with its angle bracket.
    link->makeControl({.role = ControlRole::Link, .name = name});
    link->setFocusPolicy(Qt::TabFocus); // a click leaves the focus in the rename field
    QObject::connect(link, &EventLabel::mouseEntered, link, [link] { link->setFontColor(Qt::blue); });
    QObject::connect(link, &EventLabel::mouseLeft, link, [link] { link->setFontColor(Qt::black); });
    return link;
}
} // namespace

IconWindow::IconWindow(WindowId id, DesktopSession& session)
    : FramedWindow(id, session),
      askReplace_([this](const QString& name) { return askReplace(this, name); }),
      askRun_([this](const QString& name) { return askRun(this, name); })
{
}

ListingOrder IconWindow::listingOrder()
{
    return session().places().layout() == PlaceLayout::Installed ? ListingOrder::FoldersFirstNatural
                                                                 : ListingOrder::AsListed;
}

void IconWindow::openOnHost(const QString& pathOnHost, const QString& path)
{
    // The shell and the file calls get pathOnHost; path is the form shown to the user, as in the
    // error of openDocument. Askrun_ goes along so that the user can be asked before a program
    // runs.
    switch (hostOpening(pathOnHost, askRun_)) {
    case HostOpening::Document:
        openDocument(pathOnHost, path);
        break;
    case HostOpening::Program:
        session().host().shell->open(toHostBytes(pathOnHost).toStdString());
        break;
    case HostOpening::Nothing:
        break;
    }
}

void IconWindow::openDocument(const QString& pathOnHost, const QString& path)
{
    platform::ShellOpen& shell = *session().host().shell;
    const std::string file = toHostBytes(pathOnHost).toStdString();
    const platform::DocumentType type = shell.documentType(file);
    // The host's program comes first. If there is none, or it fails to open the file, the kind
    // decides: a text file then goes to the Memo window, and a kind without a window here ends in
    // the error below.
    if (type.hasProgram && shell.openDocument(file))
        return;
    switch (type.kind) {
    case platform::DocumentKind::Text:
        // The file is handed over before the window is shown, so that it is already waiting when
        // the window comes up.
        session().handOver(WindowId::Memo, pathOnHost);
        showProgram(WindowId::Memo);
        return;
    case platform::DocumentKind::Html:
        session().handOver(WindowId::Browser, pathOnHost);
        showProgram(WindowId::Browser);
        return;
    case platform::DocumentKind::Picture:
        showInAlbum(path, pathOnHost);
        return;
    case platform::DocumentKind::Other:
        break;
    }
    // Without a description from the host, the message ends in "no program is set to open files of
    // its type".
    const QString what =
        type.description.empty() ? QStringLiteral("files of its type") : QString::fromStdString(type.description);
    throw EError(QStringLiteral("Unable to open file \"%1\": no program is set to open %2").arg(path, what));
}

// The Album reads the picture handed over when it becomes active.
void IconWindow::showInAlbum(const QString& path, const QString& pathOnHost)
{
    session().album() = {.picture = path, .pending = true, .pictureOnHost = pathOnHost};
    showProgram(WindowId::Album);
}

void IconWindow::showProgram(WindowId program)
{
    FramedWindow& window = session().windows().window(program);
    window.show();
    window.raise();
    window.activateWindow();
}

void IconWindow::buildBody(IconGrid& grid, bool helpFollows)
{
    // The grid is kept by pointer and by the view as a reference, so it must live as long as they
    // use it.
    grid_ = &grid;
    helpFollows_ = helpFollows;
    view_ = new IconView(grid, session().places(), session().pictures(), this);
    view_->setGeometry(rect());
    view_->lower(); // the strips and the frame cover the pairs under them
    // Read where its page starts: after the toolbar, before the status strip.
    setReadingPlace(view_, {0, IconGrid::kToolbarBottom});
    connect(view_, &IconView::wheelNotched, this, [this](bool towardsUser) { page(towardsUser); });
    connect(view_, &IconView::pairClicked, this, &IconWindow::selectPair);
    // The list taking the focus marks where the arrow keys start: the focus shows.
    connect(view_, &IconView::focusTaken, this, [this] {
        if (const std::optional<int> start = selection().keyStart(); start && !selection().selected())
            selectPair(*start);
    });

    previous_ = pagingLink(QStringLiteral("< Prev"), QStringLiteral("Previous"), statusBar());
    next_ = pagingLink(QStringLiteral("Next >"), QStringLiteral("Next"), statusBar());
    connect(previous_, &EventLabel::clicked, this, [this] { page(false); });
    connect(next_, &EventLabel::clicked, this, [this] { page(true); });
    placePagingLinks();

    // The watch is told whether the new listing was taken. The flag starts as false and so stays
    // false when listAgain throws.
    watch_ = new FolderWatch(*this, [this] {
        bool taken = false;
        guard([&] { taken = listAgain(); });
        return taken;
    });

    grip_ = new FrameGrip(*this, [this](std::optional<QSize> newSize) {
        // The grid hears of moves without a drag too. The links need placing again just when there
        // is a new size, and the frame already has it, so width() is the new width.
        grid_->gripMoved(newSize);
        if (newSize) {
            placePagingLinks();
            placeHelp(width() - kHelpFromRight);
        }
        view_->update();
    });
}

void IconWindow::listed(const QStringList& folders)
{
    // The icons are loaded last because that can throw: by then the watch follows the new folders
    // and the repaint is requested, so one bad picture file does not leave the old listing on
    // screen.
    watch_->follow(folders);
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
    // The selection goes along to the first or the last entry: the focus stays on
    // the page.
    if (grid_->count() > 0)
        focusPair(last ? grid_->count() - 1 : 0);
    view_->update();
}

void IconWindow::focusPair(int pair)
{
    // The page moves first, so that the pair is in view when selectPair reports it to assistive
    // tools.
    selection().bringOnPage(pair);
    selectPair(pair);
    view_->update();
}

int IconWindow::captionHeightOfView() const
{
    return view_->captionHeight();
}

void IconWindow::selectPair(int pair)
{
    // Read before the grid changes; afterwards the old selection is gone, and the view could not
    // report the pair that lost it.
    const std::optional<int> before = selection().selected();
    grid_->select(pair);
    view_->showSelection(before, pair);
}

void IconWindow::moveSelection(GridMove move)
{
    const std::optional<int> before = selection().selected();
    // A move that leads nowhere gives an empty value, and then nothing is repainted or reported.
    if (const std::optional<int> now = selection().move(move))
        view_->showSelection(before, *now);
}

void IconWindow::focusView()
{
    view_->setFocus(Qt::OtherFocusReason);
}

// The keys reach the window from whichever control has the focus, as far as that
// control lets them go: a text field keeps what it edits with.
void IconWindow::keyPressEvent(QKeyEvent* event)
{
    // Stays false when the key has no command, the action declines it or the action throws; the
    // key then goes on to the base class.
    bool taken = false;
    if (const std::optional<IconKey> key = iconKeyFor(*event))
        guard([&] { taken = takeKey(*key); });
    if (!taken)
        FramedWindow::keyPressEvent(event);
}

bool IconWindow::takeKey(IconKey key)
{
    // Moves within the grid, paging and refreshing are handled here for every icon window; the
    // other commands go to the derived window.
    if (const std::optional<GridMove> move = gridMoveFor(key)) {
        moveSelection(*move);
        return true;
    }
    switch (key) {
    case IconKey::PreviousRow:
    case IconKey::NextRow:
        page(key == IconKey::NextRow);
        return true;
    case IconKey::FirstRow:
    case IconKey::LastRow:
        pageTo(key == IconKey::LastRow);
        return true;
    case IconKey::Refresh:
        // The result is ignored on purpose of the key: F5 counts as taken even if no new listing
        // was.
        listAgain();
        return true;
    default:
        // The selection may be empty, so actOnKey has to cope with a command such as Open or
        // Rename that comes without a pair.
        return actOnKey(key, selection().selected());
    }
}

void IconWindow::placePagingLinks()
{
    // Measured from the right edge: in a window 500 wide the links stand at 397 and 437, so they
    // must be placed again after each change of width.
    previous_->move(width() - kPreviousFromRight, kPagingTop);
    next_->move(width() - kNextFromRight, kPagingTop);
}

void IconWindow::placeHelp(int left)
{
    // Does nothing for a window whose help link stays put or that has none.
    if (helpFollows_ && pieces().helpLink)
        pieces().helpLink->move(left, 0);
}

void IconWindow::placeOwnControls(bool enlarged)
{
    placePagingLinks();
    // Enlarged, the help link keeps its distance from the right edge; restored, it returns to its
    // fixed place, whatever a drag of the grip did to it before.
    placeHelp(enlarged ? width() - kHelpFromRight : kHelpRestoredLeft);
    grid_->resized(size());
    view_->update();
}

void IconWindow::showEvent(QShowEvent* event)
{
    // Comes before the focus is given, so that the pairs hidden by hideEvent are back when the
    // list receives it. A child that already has the focus keeps it.
    grid_->activated();
    // The keys and a screen reader start at the list, with its first entry selected.
    if (!focusWidget())
        focusView();
    FramedWindow::showEvent(event);
    guard([&] { watch_->shown(); });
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
    // Qt sends this change both when the window becomes active and when it stops being so; the
    // second test keeps the first case.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        grid_->activated();
        view_->update();
    }
}

void IconWindow::resizeEvent(QResizeEvent* event)
{
    FramedWindow::resizeEvent(event);
    // A resize can come before buildBody has made the view; buildBody then gives it the window's
    // current size itself.
    if (view_)
        view_->setGeometry(rect());
}

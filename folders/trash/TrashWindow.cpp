/*
 * Shows the Trash as a window of icons and carries out what is asked of its entries. Double-clicks
 * go straight to openPair, while menu choices and keys meet in chooseIconEntry, which takes its
 * target from menuRules_. Deletions and pastes end in relist(), which scans the Trash anew and
 * passes on the folders that were read.
 */
#include "TrashWindow.h"

#include "base/core/HostBytes.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"
#include "folders/view/IconView.h"
#include "folders/view/TransferRunner.h"
#include "platform/Host.h"

#include <QMenu>

namespace {
constexpr QRect kDeleteAll{13, 0, 56, 23};
} // namespace

// Members are initialised in the order the class declares them, so listing_ has to stay declared
// ahead of menuRules_, which is built on it.
TrashWindow::TrashWindow(DesktopSession& session)
    : IconWindow(WindowId::Trash, session),
      listing_(session.places().folder(PlaceFolder::Trash), row().design.size(), captionMeasure(session),
               session.places().folder(PlaceFolder::TrashInfo), listingOrder()),
      menuRules_(kTrashMenu, listing_, session.clipboard(), session.claimedNames())
{
    buildBody(listing_.grid(), false);
    designedMenu_ = new QMenu(this);
    designedMenu_->addAction(QStringLiteral("Paste")); // has no action
    iconMenu_ =
        new IconMenu(*this, menuRules_, [this](std::size_t entry) { chooseIconEntry(static_cast<IconEntry>(entry)); });
    transfers_ = new TransferRunner(this, session.claimedNames(), [this] { relist(); });

    deleteAll_ = new LinkLabel(QStringLiteral("Delete all"), toolbar());
    deleteAll_->setGeometry(kDeleteAll);
    bindEvent(deleteAll_, &EventLabel::clicked, this, &TrashWindow::deleteAll);
    bindEvent(view(), &IconView::pairDoubleClicked, this, &TrashWindow::openPair);
    bindEvent(view(), &IconView::pairActivated, this, &TrashWindow::openPair);
    view()->setAccessibleName(windowTitle());
    bindEvent(view(), &IconView::pairRightPressed, this, &TrashWindow::pressIcon);
    bindEvent(view(), &IconView::freeAreaRightPressed, this, &TrashWindow::pressFreeArea);
    // listing_ scanned the Trash while it was constructed, so its folders are passed on here
    // without a second scan.
    guard([&] { listed(listing_.listedFolders()); });
}

QMenu* TrashWindow::contextMenu() const
{
    return iconMenu_->menu() ? iconMenu_->menu() : designedMenu_;
}

bool TrashWindow::transferring() const
{
    return transfers_->busy();
}

// Whatever changed in the Trash folder since the last look shows up at once.
void TrashWindow::showEvent(QShowEvent* event)
{
    guard([&] { relist(); });
    IconWindow::showEvent(event);
}

void TrashWindow::relist()
{
    // The scan comes first: it rebuilds the volumes that listedFolders() reports, which would
    // otherwise be those of the scan before.
    listing_.list();
    listed(listing_.listedFolders());
}

bool TrashWindow::listAgain()
{
    // An open menu acts on a pair number, which a new listing could give to another entry.
    if (contextMenu()->isVisible())
        return false;
    // Taken before the scan rebuilds the grid, and given back after it.
    const IconGrid::ShownPlace place = listing_.grid().shownPlace();
    relist();
    listing_.grid().returnTo(place);
    view()->update();
    return true;
}

// Everything opens through the host, pictures too; nothing is entered.
void TrashWindow::openPair(int pair)
{
    if (listing_.grid().inUse(pair))
        openOnHost(listing_.openPath(pair), listing_.entryPath(pair));
}

void TrashWindow::pressIcon(int pair, QPoint globalPos)
{
    menuRules_.pressIcon(pair);
    iconMenu_->popup(globalPos);
}

void TrashWindow::pressFreeArea(QPoint globalPos)
{
    // Until an icon has been pressed contextMenu() is the designed menu, so the popup goes to
    // whichever is current and the icon menu is refreshed apart from it.
    menuRules_.pressFreeArea();
    iconMenu_->refresh();
    contextMenu()->popup(globalPos);
}

void TrashWindow::chooseIconEntry(IconEntry entry)
{
    const std::optional<int> target = menuRules_.target();
    switch (entry) {
    case IconEntry::Open:
        if (target)
            openPair(*target);
        break;
    case IconEntry::Copy:
        menuRules_.copyTarget();
        break;
    case IconEntry::Cut:
        menuRules_.cutTarget();
        break;
    case IconEntry::Paste:
        // No relist here: the runner's callback lists once the transfer is done, which may be
        // after run() has returned.
        if (const std::optional<Transfer> transfer =
                menuRules_.pasteIntoTrashTransfer(replaceQuestion(), session().places().folder(PlaceFolder::TrashInfo)))
            transfers_->run(*transfer);
        break;
    case IconEntry::Rename:
        break; // names in the Trash stay as they came
    case IconEntry::Delete:
        // Without a target nothing is deleted, but the Trash is still listed again.
        relistAfter([&] {
            if (target)
                listing_.deleteEntry(*target);
        });
        break;
    }
}

// Delete deletes for good, as "Elimina" does: without a question.
bool TrashWindow::actOnKey(IconKey key, std::optional<int> selected)
{
    const std::optional<std::size_t> entry = menuRules_.entryForKey(key, selected);
    if (entry)
        chooseIconEntry(static_cast<IconEntry>(*entry));
    return entry.has_value();
}

void TrashWindow::deleteAll()
{
    relistAfter([&] { listing_.deleteAll(); });
}

// What went is gone from the listing also when something else could not go.
void TrashWindow::relistAfter(const std::function<void()>& deletion)
{
    try {
        deletion();
    } catch (...) {
        // deleteAll() raises its error only after trying every entry: with five entries and the
        // third stuck, four are gone by now, so the listing is renewed before the error goes on.
        relist();
        throw;
    }
    relist();
}

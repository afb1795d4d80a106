#include "TrashWindow.h"

#include "base/widgets/Guard.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Panel.h"
#include "folders/view/IconView.h"
#include "folders/view/TransferRunner.h"
#include "platform/Host.h"

#include <QMenu>

namespace {
constexpr QRect DELETE_ALL{13, 0, 56, 23};
const char* const ICON_MENU_CAPTIONS[] = {"Apri", "Copia", "Taglia", "Incolla", "Rinomina", "Elimina"};
} // namespace

TrashWindow::TrashWindow(DesktopSession& session)
    : IconWindow(WindowId::Trash, session)
    , listing_(row().design.size(), captionMeasure(), session.clipboard())
{
    buildBody(listing_.grid(), false);
    buildMenus();
    transfers_ = new TransferRunner(this);

    deleteAll_ = new LinkLabel(QStringLiteral("Delete all"), toolbar());
    deleteAll_->setGeometry(DELETE_ALL);
    connect(deleteAll_, &EventLabel::clicked, this, [this] { guard([&] { deleteAll(); }); });

    connect(view(), &IconView::pairDoubleClicked, this, [this](int pair) { guard([&] { openPair(pair); }); });
    connect(view(), &IconView::pairRightPressed, this,
            [this](int pair, QPoint at) { guard([&] { pressIcon(pair, at); }); });
    connect(view(), &IconView::freeAreaRightPressed, this, [this](QPoint at) { guard([&] { pressFreeArea(at); }); });
    guard([&] { listed(); });
}

void TrashWindow::buildMenus()
{
    designedMenu_ = new QMenu(this);
    designedMenu_->addAction(QStringLiteral("Paste")); // has no action
    iconMenu_ = new QMenu(this);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        const auto entry = static_cast<IconEntry>(i);
        actions_[i] = iconMenu_->addAction(QString::fromLatin1(ICON_MENU_CAPTIONS[i]));
        connect(actions_[i], &QAction::triggered, this, [this, entry] { guard([&] { chooseIconEntry(entry); }); });
    }
}

QMenu* TrashWindow::contextMenu() const
{
    return listing_.hasMenu() ? iconMenu_ : designedMenu_;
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
    listing_.list();
    listed();
}

// Everything opens through the host, pictures too; nothing is entered.
void TrashWindow::openPath(const std::optional<QString>& path)
{
    if (path)
        session().host().shell->open(path->toStdString());
}

void TrashWindow::openPair(int pair)
{
    if (listing_.grid().inUse(pair))
        openPath(listing_.openPath(pair));
}

void TrashWindow::pressIcon(int pair, QPoint globalPos)
{
    listing_.pressIcon(pair);
    refreshIconMenu();
    iconMenu_->popup(globalPos);
}

void TrashWindow::pressFreeArea(QPoint globalPos)
{
    listing_.pressFreeArea();
    refreshIconMenu();
    contextMenu()->popup(globalPos);
}

void TrashWindow::refreshIconMenu()
{
    offerEntries(actions_, [this](std::size_t i) { return listing_.entryOffered(static_cast<IconEntry>(i)); });
}

void TrashWindow::chooseIconEntry(IconEntry entry)
{
    switch (entry) {
    case IconEntry::Open: openPath(listing_.openTarget()); break;
    case IconEntry::Copy: listing_.copyTarget(); break;
    case IconEntry::Cut: listing_.cutTarget(); break;
    case IconEntry::Paste:
        if (const std::optional<Transfer> transfer = listing_.pasteTransfer(replaceQuestion()))
            transfers_->run(*transfer, [this] { relist(); });
        break;
    case IconEntry::Rename: break; // names in the Trash stay as they came
    case IconEntry::Delete:
        listing_.deleteTarget();
        listed();
        break;
    }
}

void TrashWindow::deleteAll()
{
    listing_.deleteAll();
    listed();
}

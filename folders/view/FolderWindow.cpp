#include "FolderWindow.h"

#include "IconView.h"
#include "TransferRunner.h"
#include "base/core/HostBytes.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/Announcement.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"
#include "base/widgets/Picture.h"
#include "base/widgets/ArtPictures.h"
#include "data/artwork/ArtPaths.h"
#include "platform/Host.h"

#include <QDir>
#include <QMenu>

#include <stdexcept>

namespace {
using enum WindowId;

constexpr RenameFieldLook kWideRename{.place = {128, 120, 90, 24}, .alignment = Qt::AlignCenter};
constexpr RenameFieldLook kNarrowRename{.place = {78, 87, 80, 23}, .alignment = Qt::AlignLeft};

// Rows are found by their id, so their order is free. A row that names no pathField gets
// PathField::None from the struct's default.
constexpr FolderWindowRow kFolderWindows[] = {
    {.id = DownloadFolder, .root = PlaceFolder::Download, .renameField = kWideRename},
    // The Video window lists the downloads too: its place is the Download folder.
    {.id = VideoFolder, .root = PlaceFolder::Video, .renameField = kNarrowRename},
    {.id = ImagesFolder, .root = PlaceFolder::Pictures, .renameField = kNarrowRename},
    {.id = DocumentsFolder, .root = PlaceFolder::Documents, .renameField = kNarrowRename},
    {.id = ComputerFolder, .root = std::nullopt, .renameField = kWideRename, .pathField = PathField::WithGo},
    {.id = MusicFolder, .root = PlaceFolder::Music, .renameField = kNarrowRename},
    {.id = WebFolder, .root = PlaceFolder::Web, .renameField = kNarrowRename},
};

// Toolbar controls, inside the toolbar strip.
constexpr int kToolSize = 23;
constexpr int kBackLeft = 13;
constexpr int kForwardLeft = 37;
constexpr int kNewFolderLeft = 69;
constexpr QRect kPathField{128, 1, 90, 20};
constexpr int kGoLeft = 221;

// What a screen reader calls the listed folder: its last name ("Letters"), the
// whole path for a root ("/").
QString folderName(const QString& folder)
{
    const QStringList parts =
        QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() || parts.back() == QLatin1String(".") ? folder : parts.back();
}
} // namespace

const FolderWindowRow& folderWindowRow(WindowId id)
{
    // The reference returned points into the constant table, so a window may keep it for its whole
    // life.
    for (const FolderWindowRow& row : kFolderWindows)
        if (row.id == id)
            return row;
    // Reached for an id without a row, such as WindowId::Album.
    throw std::out_of_range("not a folder window");
}

QString folderRoot(const FolderWindowRow& row, const PlaceMap& places)
{
    if (row.root)
        return places.folder(*row.root);
    // The first drive where there are drive letters, the file system's root elsewhere.
    return QDir::rootPath() == QLatin1String("/") ? QStringLiteral("/") : QStringLiteral("C:/");
}

FolderWindow::FolderWindow(WindowId id, DesktopSession& session)
    : IconWindow(id, session),
      table_(folderWindowRow(id)),
      root_(folderRoot(table_, session.places())),
      trashFolder_(session.places().folder(PlaceFolder::Trash)),
      trashRecords_(session.places().folder(PlaceFolder::TrashInfo)),
      navigator_(root_, row().design.size(), captionMeasure(session), listingOrder()),
      menuRules_(kFolderMenu, navigator_, session.clipboard(), session.claimedNames()),
      rename_(navigator_)
{
    buildBody(navigator_.grid(), true);
    buildToolbar();
    buildRenameField();
    menu_ = new IconMenu(*this, menuRules_,
                         [this](std::size_t entry) { chooseMenuEntry(static_cast<FolderMenuEntry>(entry)); });
    transfers_ = new TransferRunner(this, session.claimedNames(), [this] { listAfterTransfer(); });
    bindView();
    guard([&] { showListing(); }); // a missing icon picture is reported, the window is made all the same
}

void FolderWindow::bindView()
{
    bindEvent(view(), &IconView::pairDoubleClicked, this, &FolderWindow::openPair);
    bindEvent(view(), &IconView::pairActivated, this, &FolderWindow::openPair);
    bindEvent(view(), &IconView::pairRightPressed, this, &FolderWindow::pressIcon);
    bindEvent(view(), &IconView::freeAreaClicked, this, &FolderWindow::clickFreeArea);
    bindEvent(view(), &IconView::freeAreaRightPressed, this, &FolderWindow::pressFreeArea);
}

void FolderWindow::buildToolbar()
{
    auto tool = [this](const char* art, int left, const char* name) {
        auto* button = new Picture(toolbar());
        button->setPicture(artPixmap(art));
        button->setGeometry(left, 0, kToolSize, kToolSize);
        button->makeControl({.name = QString::fromLatin1(name)});
        button->setFocusPolicy(Qt::TabFocus); // a click leaves the focus in the rename field
        return button;
    };
    back_ = tool(art::kToolbarBack, kBackLeft, "Back");
    forward_ = tool(art::kToolbarForward, kForwardLeft, "Forward");
    newFolder_ = tool(art::kToolbarNewFolder, kNewFolderLeft, "New folder");
    bindEvent(back_, &EventLabel::clicked, this, &FolderWindow::goBack);
    bindEvent(forward_, &EventLabel::clicked, this, &FolderWindow::goForward);
    bindEvent(newFolder_, &EventLabel::clicked, this, &FolderWindow::makeNewFolder);

    if (table_.pathField == PathField::None)
        return;
    pathField_ = new LineField(QStringLiteral("Folder path"), toolbar());
    pathField_->setText(root_);
    pathField_->setGeometry(kPathField);
    go_ = tool(art::kToolbarGo, kGoLeft, "Go");
    bindEvent(go_, &EventLabel::clicked, this, &FolderWindow::goToTypedPath);
    // Enter lists the folder typed and hands the keys on to its list.
    bindEvent(pathField_, &QLineEdit::returnPressed, this, [this] {
        goToTypedPath();
        focusView();
    });
}

void FolderWindow::buildRenameField()
{
    renameField_ = new LineField(QStringLiteral("New name"), this);
    renameField_->resize(table_.renameField.place.size());
    renameField_->setAlignment(table_.renameField.alignment);
    renameField_->hide();
    // Enter, or the field losing the focus.
    bindEvent(renameField_, &QLineEdit::editingFinished, this, &FolderWindow::finishRename);
    bindEvent(renameField_, &LineField::escaped, this, &FolderWindow::dropRename);
}

bool FolderWindow::transferring() const
{
    return transfers_->busy();
}

void FolderWindow::openPair(int pair)
{
    handleOpen(navigator_.open(pair));
}

void FolderWindow::handleOpen(const OpenResult& result)
{
    switch (result.action) {
    case OpenAction::Nothing:
        break;
    case OpenAction::EnteredFolder:
        showListing();
        break;
    case OpenAction::ShowAlbum:
        showInAlbum(result.path, result.pathOnHost);
        break;
    case OpenAction::HostOpen:
        openOnHost(result.pathOnHost, result.path);
        break;
    }
}

void FolderWindow::pressIcon(int pair, QPoint globalPos)
{
    // The rules must learn of the press first, because popup() asks them which entries to offer.
    // The other way round, the menu would show what applied to the press before.
    menuRules_.pressIcon(pair);
    menu_->popup(globalPos);
}

void FolderWindow::pressFreeArea(QPoint globalPos)
{
    menuRules_.pressFreeArea();
    menu_->popup(globalPos);
}

// The rename is dropped before its field goes: hiding the field moves the focus
// on (to the path field in the Computer window), and the editing-done that brings
// must find no rename left to finish.
void FolderWindow::clickFreeArea()
{
    menuRules_.clickFreeArea();
    dropRename();
    menu_->refresh();
}

void FolderWindow::dropRename()
{
    rename_.drop();
    closeRenameField();
}

// Enter or Escape in the field, or a listing while it is open, give the keys back
// to the list; the field losing the focus to a click leaves it where it went.
void FolderWindow::closeRenameField()
{
    if (renameField_->hasFocus())
        focusView();
    renameField_->hide();
}

void FolderWindow::goBack()
{
    if (navigator_.back())
        showListing();
}

void FolderWindow::goForward()
{
    if (navigator_.forward())
        showListing();
}

void FolderWindow::makeNewFolder()
{
    navigator_.newFolder();
    showListing();
    // The new folder is where the keys go on, in sight.
    const IconGrid& grid = navigator_.grid();
    for (int i = 0; i < grid.count(); ++i)
        if (grid.pair(i).caption == FolderNavigator::kNewFolderName)
            focusPair(i);
    announce(this, QStringLiteral("Folder %1 made").arg(FolderNavigator::kNewFolderName));
}

// Reads pathField_ unchecked, so it may run only in a window whose row has PathField::WithGo.
void FolderWindow::goToTypedPath()
{
    navigator_.goTo(pathField_->text());
    showListing();
}

void FolderWindow::chooseMenuEntry(FolderMenuEntry entry)
{
    const std::optional<int> target = menuRules_.target();
    switch (entry) {
    case FolderMenuEntry::Open:
        if (target)
            openPair(*target);
        break;
    case FolderMenuEntry::Copy:
        menuRules_.copyTarget();
        break;
    case FolderMenuEntry::Cut:
        menuRules_.cutTarget();
        break;
    case FolderMenuEntry::Paste:
        transfer(menuRules_.pasteTransfer(replaceQuestion(), trashFolder_, trashRecords_));
        break;
    case FolderMenuEntry::Rename:
        startRename();
        break;
    case FolderMenuEntry::Remove:
        transfer(menuRules_.removeTransfer(trashFolder_, trashRecords_));
        break;
    case FolderMenuEntry::NewFolder:
        makeNewFolder();
        break;
    }
    menu_->refresh();
}

void FolderWindow::startRename()
{
    const std::optional<int> target = menuRules_.target();
    if (!target)
        return;
    const RenameField field = rename_.start(*target);
    renameField_->move(field.position);
    renameField_->setText(field.text);
    // The field is shown before it takes the focus, and raised above its siblings so that the view
    // cannot cover it. Selecting the whole text lets the first key typed replace the old name.
    renameField_->show();
    renameField_->raise();
    renameField_->setFocus();
    renameField_->selectAll();
}

void FolderWindow::finishRename()
{
    if (!rename_.active())
        return; // the field closing after a rename already done
    const QString name = renameField_->text();
    try {
        rename_.finish(name);
    } catch (...) {
        closeRenameField();
        view()->update();
        throw;
    }
    closeRenameField();
    view()->update();
}

// The copy runs off the interface thread; the folder is listed once it is done,
// whatever came of it.
void FolderWindow::transfer(std::optional<Transfer> transfer)
{
    if (transfer)
        transfers_->run(*transfer);
    else
        listAfterTransfer();
}

void FolderWindow::listAfterTransfer()
{
    navigator_.list();
    showListing();
}

// A new listing ends a rename: the field goes with it.
void FolderWindow::showListing()
{
    if (!rename_.active())
        closeRenameField();
    view()->setAccessibleName(shownName(folderName(navigator_.currentFolder())));
    listed({navigator_.folderOnHost()});
}

// Not under an open rename or menu: both act on the pairs of the listing shown.
bool FolderWindow::listAgain()
{
    if (rename_.active() || (contextMenu() && contextMenu()->isVisible()))
        return false;
    const IconGrid::ShownPlace place = navigator_.grid().shownPlace();
    navigator_.list();
    navigator_.grid().returnTo(place);
    showListing();
    return true;
}

bool FolderWindow::actOnKey(IconKey key, std::optional<int> selected)
{
    switch (key) {
    case IconKey::Back:
        goBack();
        return true;
    case IconKey::Forward:
        goForward();
        return true;
    case IconKey::PathField:
        if (!pathField_)
            return false;
        pathField_->setFocus(Qt::ShortcutFocusReason);
        pathField_->selectAll();
        return true;
    default:
        break;
    }
    const std::optional<std::size_t> entry = menuRules_.entryForKey(key, selected);
    if (entry)
        chooseMenuEntry(static_cast<FolderMenuEntry>(*entry));
    return entry.has_value();
}

#include "FolderWindow.h"

#include "IconView.h"
#include "TransferRunner.h"
#include "base/widgets/Guard.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/Panel.h"
#include "base/widgets/Picture.h"
#include "data/artwork/ArtPaths.h"
#include "platform/Host.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>

#include <stdexcept>

namespace {
using enum WindowId;

constexpr QRect WIDE_RENAME{128, 120, 90, 24};
constexpr QRect NARROW_RENAME{78, 87, 80, 23};

constexpr FolderWindowRow FOLDER_WINDOWS[] = {
    // The Video window lists the downloads too.
    {DownloadFolder,  "./Users/User1/Home/Download/",  WIDE_RENAME,   true,  false},
    {VideoFolder,     "./Users/User1/Home/Download/",  NARROW_RENAME, false, false},
    {ImagesFolder,    "./Users/User1/Home/Immagini/",  NARROW_RENAME, false, false},
    {DocumentsFolder, "./Users/User1/Home/Documents/", NARROW_RENAME, false, false},
    {ComputerFolder,  nullptr,                         WIDE_RENAME,   true,  true},
    {MusicFolder,     "./Users/User1/Home/Music/",     NARROW_RENAME, false, false},
    {WebFolder,       "./Users/User1/Home/Web/",       NARROW_RENAME, false, false},
};

// Toolbar controls, inside the toolbar strip.
constexpr int TOOL_SIZE = 23;
constexpr int BACK_LEFT = 13;
constexpr int FORWARD_LEFT = 37;
constexpr int NEW_FOLDER_LEFT = 69;
constexpr QRect PATH_FIELD{128, 1, 90, 20};
constexpr int GO_LEFT = 221;

const char* const MENU_CAPTIONS[] = {"Open", "Copy", "Cut", "Paste", "Rename", "Remove", "New folder"};
} // namespace

const FolderWindowRow& folderWindowRow(WindowId id)
{
    for (const FolderWindowRow& row : FOLDER_WINDOWS)
        if (row.id == id)
            return row;
    throw std::out_of_range("not a folder window");
}

QString folderRoot(WindowId id)
{
    if (const char* root = folderWindowRow(id).root)
        return QString::fromLatin1(root);
    // The first drive where there are drive letters, the file system's root elsewhere.
    return QDir::rootPath() == QLatin1String("/") ? QStringLiteral("/") : QStringLiteral("C:/");
}

FolderWindow::FolderWindow(WindowId id, DesktopSession& session)
    : IconWindow(id, session)
    , table_(folderWindowRow(id))
    , root_(folderRoot(id))
    , listing_(root_, row().design.size(), captionMeasure(), session.clipboard(), session.album())
{
    buildBody(listing_.grid(), true);
    buildToolbar();
    buildRenameField();
    transfers_ = new TransferRunner(this);

    connect(view(), &IconView::pairDoubleClicked, this, [this](int pair) { guard([&] { openPair(pair); }); });
    connect(view(), &IconView::pairRightPressed, this,
            [this](int pair, QPoint at) { guard([&] { pressIcon(pair, at); }); });
    connect(view(), &IconView::freeAreaClicked, this, [this] { guard([&] { clickFreeArea(); }); });
    connect(view(), &IconView::freeAreaRightPressed, this, [this](QPoint at) { guard([&] { pressFreeArea(at); }); });
    guard([&] { showListing(); }); // a missing icon picture is reported, the window is made all the same
}

void FolderWindow::buildToolbar()
{
    auto tool = [this](const char* art, int left) {
        auto* button = new Picture(toolbar());
        button->setPicture(artPixmap(art));
        button->setGeometry(left, 0, TOOL_SIZE, TOOL_SIZE);
        return button;
    };
    back_ = tool(art::ToolbarBack, BACK_LEFT);
    forward_ = tool(art::ToolbarForward, FORWARD_LEFT);
    newFolder_ = tool(art::ToolbarNewFolder, NEW_FOLDER_LEFT);
    connect(back_, &EventLabel::clicked, this, [this] { guard([&] { if (listing_.back()) showListing(); }); });
    connect(forward_, &EventLabel::clicked, this, [this] { guard([&] { if (listing_.forward()) showListing(); }); });
    connect(newFolder_, &EventLabel::clicked, this, [this] { guard([&] { makeNewFolder(); }); });

    if (!table_.pathField)
        return;
    pathField_ = new QLineEdit(root_, toolbar());
    pathField_->setGeometry(PATH_FIELD);
    go_ = tool(art::ToolbarGo, GO_LEFT);
    connect(go_, &EventLabel::clicked, this, [this] { guard([&] { goToTypedPath(); }); });
    connect(pathField_, &QLineEdit::returnPressed, this, [this] { guard([&] { goToTypedPath(); }); });
}

void FolderWindow::buildRenameField()
{
    renameField_ = new QLineEdit(this);
    renameField_->resize(table_.renameField.size());
    renameField_->setAlignment(table_.renameCentred ? Qt::AlignCenter : Qt::AlignLeft);
    renameField_->hide();
    // Enter, or the field losing the focus.
    connect(renameField_, &QLineEdit::editingFinished, this, [this] { guard([&] { finishRename(); }); });
}

void FolderWindow::buildMenu()
{
    menu_ = new QMenu(this);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        const auto entry = static_cast<FolderMenuEntry>(i);
        actions_[i] = menu_->addAction(QString::fromLatin1(MENU_CAPTIONS[i]));
        connect(actions_[i], &QAction::triggered, this, [this, entry] { guard([&] { chooseMenuEntry(entry); }); });
    }
}

void FolderWindow::refreshMenu()
{
    offerEntries(actions_, [this](std::size_t i) { return listing_.entryOffered(static_cast<FolderMenuEntry>(i)); });
}

void FolderWindow::popupMenu(QPoint globalPos)
{
    if (!menu_)
        buildMenu();
    refreshMenu();
    menu_->popup(globalPos);
}

bool FolderWindow::transferring() const
{
    return transfers_->busy();
}

void FolderWindow::openPair(int pair)
{
    handleOpen(listing_.open(pair));
}

void FolderWindow::handleOpen(const OpenResult& result)
{
    switch (result.action) {
    case OpenAction::Nothing:
        break;
    case OpenAction::EnteredFolder:
        showListing();
        break;
    case OpenAction::ShowAlbum: {
        // The listing has handed the picture over; the Album reads it when it becomes active.
        FramedWindow& album = windows(session()).window(WindowId::Album);
        album.show();
        album.raise();
        album.activateWindow();
        break;
    }
    case OpenAction::HostOpen:
        session().host().shell->open(result.pathOnHost.toStdString());
        break;
    }
}

void FolderWindow::pressIcon(int pair, QPoint globalPos)
{
    listing_.pressIcon(pair);
    popupMenu(globalPos);
}

void FolderWindow::pressFreeArea(QPoint globalPos)
{
    listing_.pressFreeArea();
    popupMenu(globalPos);
}

// The rename is dropped before its field goes: hiding the field moves the focus
// on (to the path field in the Computer window), and the editing-done that brings
// must find no rename left to finish.
void FolderWindow::clickFreeArea()
{
    listing_.clickFreeArea();
    renameField_->hide();
    if (menu_)
        refreshMenu();
}

void FolderWindow::makeNewFolder()
{
    listing_.newFolder();
    showListing();
}

void FolderWindow::goToTypedPath()
{
    listing_.goTo(pathField_->text());
    showListing();
}

void FolderWindow::chooseMenuEntry(FolderMenuEntry entry)
{
    switch (entry) {
    case FolderMenuEntry::Open: handleOpen(listing_.openTarget()); break;
    case FolderMenuEntry::Copy: listing_.copyTarget(); break;
    case FolderMenuEntry::Cut: listing_.cutTarget(); break;
    case FolderMenuEntry::Paste: transfer(listing_.pasteTransfer(replaceQuestion())); break;
    case FolderMenuEntry::Rename: startRename(); break;
    case FolderMenuEntry::Remove: transfer(listing_.removeTransfer()); break;
    case FolderMenuEntry::NewFolder: makeNewFolder(); break;
    }
    refreshMenu();
}

void FolderWindow::startRename()
{
    const std::optional<RenameField> field = listing_.renameTarget();
    if (!field)
        return;
    renameField_->move(field->position);
    renameField_->setText(field->text);
    renameField_->show();
    renameField_->raise();
    renameField_->setFocus();
    renameField_->selectAll();
}

void FolderWindow::finishRename()
{
    if (!listing_.renaming())
        return; // the field closing after a rename already done
    const QString name = renameField_->text();
    try {
        listing_.finishRename(name);
    } catch (...) {
        renameField_->hide();
        view()->update();
        throw;
    }
    renameField_->hide();
    view()->update();
}

// The copy runs off the interface thread; the folder is listed once it is done,
// whatever came of it.
void FolderWindow::transfer(std::optional<Transfer> transfer)
{
    const auto listAgain = [this] {
        listing_.list();
        showListing();
    };
    if (transfer)
        transfers_->run(*transfer, listAgain);
    else
        listAgain();
}

// A new listing ends a rename: the field goes with it.
void FolderWindow::showListing()
{
    if (!listing_.renaming())
        renameField_->hide();
    listed();
}

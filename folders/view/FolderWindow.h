#pragma once
// A folder window: the file manager's view of one folder as a grid of icons, with
// Back, Forward and New folder, the icons' context menu, the rename field, and
// opening. The seven folder windows are this one class; what sets them apart is a
// row of the folder window table below and their row of the window catalog.
#include "IconWindow.h"
#include "folders/model/FolderListing.h"

#include <QRect>

#include <array>

class Picture;
class QLineEdit;
class QMenu;
class QAction;
class TransferRunner;

struct FolderWindowRow {
    WindowId id;
    const char* root;      // the folder at the history's root; null: the file system's first drive
    QRect renameField;     // the rename field's place at design and its size
    bool renameCentred;    // the rename field's text is centred, else left-aligned
    bool pathField;        // a path field with Go in the toolbar (the Computer window)
};

const FolderWindowRow& folderWindowRow(WindowId id);

// The folder a folder window starts in.
QString folderRoot(WindowId id);

class FolderWindow : public IconWindow {
    Q_OBJECT
public:
    FolderWindow(WindowId id, DesktopSession& session);

    const QString& root() const { return root_; }
    FolderListing& listing() { return listing_; }

    Picture* backButton() const { return back_; }
    Picture* forwardButton() const { return forward_; }
    Picture* newFolderButton() const { return newFolder_; }
    QLineEdit* renameField() const { return renameField_; }
    QLineEdit* pathField() const { return pathField_; }
    Picture* goButton() const { return go_; }
    // Null until the first right press in the view.
    QMenu* contextMenu() const { return menu_; }
    QAction* menuAction(FolderMenuEntry entry) const { return actions_[static_cast<std::size_t>(entry)]; }
    // True while a copy or move of this window runs.
    bool transferring() const;

    // The user's actions, each run as one event handler.
    void openPair(int pair);
    void pressIcon(int pair, QPoint globalPos);
    void pressFreeArea(QPoint globalPos);
    void clickFreeArea();
    void goToTypedPath();
    void chooseMenuEntry(FolderMenuEntry entry);

private:
    void buildToolbar();
    void buildRenameField();
    void buildMenu();
    void refreshMenu();
    void popupMenu(QPoint globalPos);
    void makeNewFolder();
    void showListing();
    void handleOpen(const OpenResult& result);
    void startRename();
    void finishRename();
    void transfer(std::optional<Transfer> transfer);

    const FolderWindowRow& table_;
    QString root_;
    FolderListing listing_;
    Picture* back_ = nullptr;
    Picture* forward_ = nullptr;
    Picture* newFolder_ = nullptr;
    QLineEdit* renameField_ = nullptr;
    QLineEdit* pathField_ = nullptr;
    Picture* go_ = nullptr;
    QMenu* menu_ = nullptr;
    std::array<QAction*, 7> actions_{};
    TransferRunner* transfers_ = nullptr;
};

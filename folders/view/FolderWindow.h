#pragma once
// A folder window: the file manager's view of one folder as a grid of icons, with
// Back, Forward and New folder, the icons' context menu, the rename field, and
// opening, each also by its key. The seven folder windows are this one class; what
// sets them apart is a row of the folder window table below and their row of the
// window catalog.
#include "IconMenu.h"
#include "IconWindow.h"
#include "LineField.h"
#include "base/core/Places.h"
#include "folders/model/EntryRename.h"
#include "folders/model/FolderNavigator.h"
#include "folders/model/IconMenus.h"

#include <QRect>

#include <cstdint>
#include <optional>

class Picture;
class QMenu;
class QAction;
class TransferRunner;

// Whether the toolbar has a path field with Go (the Computer window).
enum class PathField : std::uint8_t { None, WithGo };

// The rename field: its place at design and its size, and how its text is aligned.
struct RenameFieldLook {
    QRect place;
    Qt::AlignmentFlag alignment;
};

struct FolderWindowRow {
    WindowId id;
    std::optional<PlaceFolder> root; // the folder at the history's root; none: the file system's first drive
    RenameFieldLook renameField;
    PathField pathField = PathField::None;
};

const FolderWindowRow& folderWindowRow(WindowId id);

// The folder a folder window starts in.
QString folderRoot(const FolderWindowRow& row, const PlaceMap& places);

class FolderWindow : public IconWindow {
    Q_OBJECT
public:
    FolderWindow(WindowId id, DesktopSession& session);

    const QString& root() const { return root_; }
    FolderNavigator& navigator() { return navigator_; }

    Picture* backButton() const { return back_; }
    Picture* forwardButton() const { return forward_; }
    Picture* newFolderButton() const { return newFolder_; }
    QLineEdit* renameField() const { return renameField_; }
    QLineEdit* pathField() const { return pathField_; }
    Picture* goButton() const { return go_; }
    // Null until the first right press in the view.
    QMenu* contextMenu() const { return menu_->menu(); }
    QAction* menuAction(FolderMenuEntry entry) const { return menu_->action(static_cast<std::size_t>(entry)); }
    // True while a copy or move of this window runs.
    bool transferring() const;

    // The user's actions, each run as one event handler.
    void openPair(int pair);
    void pressIcon(int pair, QPoint globalPos);
    void pressFreeArea(QPoint globalPos);
    void clickFreeArea();
    void goToTypedPath();
    void chooseMenuEntry(FolderMenuEntry entry);

protected:
    bool actOnKey(IconKey key, std::optional<int> selected) override;
    bool listAgain() override;

private:
    void buildToolbar();
    void buildRenameField();
    void bindView();
    void goBack();
    void goForward();
    void makeNewFolder();
    void showListing();
    void handleOpen(const OpenResult& result);
    void startRename();
    void finishRename();
    void dropRename();
    void closeRenameField();
    void transfer(std::optional<Transfer> transfer);
    void listAfterTransfer();

    const FolderWindowRow& table_;
    QString root_;
    QString trashFolder_;
    QString trashRecords_; // "" where the Trash keeps no records
    FolderNavigator navigator_;
    IconMenuRules menuRules_;
    EntryRename rename_;
    IconMenu* menu_ = nullptr;
    Picture* back_ = nullptr;
    Picture* forward_ = nullptr;
    Picture* newFolder_ = nullptr;
    LineField* renameField_ = nullptr;
    LineField* pathField_ = nullptr;
    Picture* go_ = nullptr;
    TransferRunner* transfers_ = nullptr;
};

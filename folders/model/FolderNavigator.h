#pragma once
// Where a folder window is: the folder it lists into its icon pairs, the path
// history, New folder, and what opening an entry leads to. The window turns an
// open's result into the Album, the host's opener or a new listing.
#include "FolderHistory.h"
#include "IconGrid.h"
#include "ListedFolder.h"

#include <QString>

// What opening an entry asks of the window once the navigator has done its part.
enum class OpenAction {
    Nothing,       // no entry there, or no deeper history slot left
    EnteredFolder, // the folder is listed now
    ShowAlbum,     // a picture: hand it to the Album and show the Album
    HostOpen,      // hand `pathOnHost` to the host shell's "open"
};

struct OpenResult {
    OpenAction action = OpenAction::Nothing;
    QString path;            // the entry's path as the history built it
    QString pathOnHost = {}; // the same entry as the host's file system names it
};

class FolderNavigator : public ListedFolder {
public:
    static constexpr const char* kNewFolderName = "NewDir";

    // Lists `root` (ending with a separator) at once and applies the creation rule.
    FolderNavigator(const QString& root, QSize windowSize, CaptionMeasure measure,
                    ListingOrder order = ListingOrder::AsListed);

    const IconGrid& grid() const override { return grid_; }
    // Activation, paging, the grip, enlarge, selection and rename act on the grid directly.
    IconGrid& grid() { return grid_; }
    const FolderHistory& history() const { return history_; }
    const QString& currentFolder() const { return history_.current(); }
    const QString& entryFolder() const override { return history_.current(); }
    const QString& folderOnHost() const override { return history_.currentOnHost(); }

    // Lists the current folder again.
    void list();
    bool back();
    bool forward();
    // Makes `root` the history's new root and lists it. A folder that cannot be read
    // raises EError with the system's reason and changes nothing.
    void goTo(const QString& root);
    // Makes "NewDir" in the current folder and lists it; raises EError with the
    // system's reason if it cannot.
    void newFolder();
    // A double-click on pair `i`: a folder, or a link to one, is entered whatever
    // its name; a file is shown or handed on by its name's ending. An entry gone
    // since the listing, or a link that leads nowhere, raises EError.
    OpenResult open(int i);

private:
    FolderHistory history_;
    IconGrid grid_;
};

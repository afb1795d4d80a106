#pragma once
// Every place in the file system the desktop uses, asked by role: the folders the
// windows list and save into, the desktop's own pictures and settings files. This is
// the one map of them; nothing else spells a path of the program's folder.
//
// Two layouts. The program's folder (the one holding icone/, System/ and Users/):
// everything lies below the working directory, as relative paths
// ("./Users/User1/Home/Documents/"). Installed (the executable in a bin/ folder):
// the read-only pictures and defaults come from the data folder
// (<executable folder>/../share/brambleden/), the user's files from the user's own
// folders (the XDG user folders, $XDG_CONFIG_HOME/brambleden/ for the settings, the
// freedesktop.org Trash). Folders end in "/"; a name is appended to them as it stands.
#include <QString>

#include <array>

enum class PlaceLayout { ProgramFolder, Installed };

enum class PlaceFolder {
    Home,      // the user's home: the Home window, desktop icon and Places menu
    Documents, // Memo's files and the Documents window
    Download,
    Video, // in the program's folder, the Download folder: the Video window lists it too
    Music,
    Pictures,     // the Album, Paint, the wallpapers and the Images window
    DataPictures, // the wallpapers and samples that come with the desktop (read only)
    Web,          // the browser's stored pages
    BrowserPages, // the pages the browser downloads, one per tab; "" is the working directory
    Trash,        // where removed files go
    TrashInfo,    // where the Trash records each entry's origin; "" where it records none
    Icons,        // the file-type and game pictures ("icone/")
    Settings,     // the wallpaper list, the installed marker, the high score
    Defaults,     // the settings files a first start copies; "" where none are copied
    Count,
};

enum class PlaceFile {
    WallpaperList,   // the four desktops' wallpaper names
    InstalledMarker, // exists while the desktop is installed to start at log-in
    HighScore,       // Pacman's
    WelcomePicture,  // shown by the host at log-in while installed
    WindowsKeys,     // the registry file that turns the Windows keys off
    ShutDownProgram, // the program that powers the computer off; "" for the host's own way
    RestartProgram,  // the same for a restart
    Count,
};

class PlaceMap {
public:
    // The program's folder: every place below the working directory.
    static PlaceMap programFolder();
    // Installed: the read-only data in `dataFolder`, the user's places where the
    // environment ($HOME, the XDG variables and user folders) names them now.
    static PlaceMap installed(const QString& dataFolder);
    // The layout this run uses, for the program whose executable lies in
    // `executableFolder`: the working directory when it is a program folder, else
    // the executable's folder when it is one (the working directory changes to it),
    // else installed, with its data folder beside the executable's (the working
    // directory changes to the user's home).
    static PlaceMap forProgramIn(const QString& executableFolder);
    // The same for this process's executable.
    static PlaceMap forThisProgram();
    // Whether `folder` holds icone/, System/ and Users/.
    static bool isProgramFolder(const QString& folder);

    // Installed: makes the user's folders that are missing and copies each settings
    // default that is not there yet, so a later start keeps every change; nothing
    // is written into the data folder. The program's folder needs nothing. Raises
    // EError when a folder cannot be made or a default cannot be copied.
    void prepare() const;

    PlaceLayout layout() const { return layout_; }
    QString folder(PlaceFolder role) const { return folders_.at(static_cast<std::size_t>(role)); }
    QString file(PlaceFile role) const { return files_.at(static_cast<std::size_t>(role)); }
    // A picture of the Icons folder, by its file name ("folder.png").
    QString icon(const QString& fileName) const { return folder(PlaceFolder::Icons) + fileName; }

private:
    explicit PlaceMap(PlaceLayout layout) : layout_(layout) {}
    QString& at(PlaceFolder role) { return folders_.at(static_cast<std::size_t>(role)); }
    QString& at(PlaceFile role) { return files_.at(static_cast<std::size_t>(role)); }

    PlaceLayout layout_;
    QString dataFolder_; // installed only
    std::array<QString, static_cast<std::size_t>(PlaceFolder::Count)> folders_;
    std::array<QString, static_cast<std::size_t>(PlaceFile::Count)> files_;
};

// Makes the folders of a Trash that are missing: the Trash itself (the folder
// that holds `files`) with its parents, `files` and `info`. Those of the Trash are
// made private to the user, as the freedesktop.org Trash rules ask, for its files
// may be no one else's to read. Returns false when one cannot be made.
bool makeTrashFolders(const QString& files, const QString& info);

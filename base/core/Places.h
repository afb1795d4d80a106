#pragma once
// Every place in the file system the desktop uses, asked by role: the folders the
// windows list and save into, the desktop's own pictures and settings files. This is
// the one map of them; nothing else spells a path of the program's folder.
//
// Today's layout is the program's folder: everything lies below the working
// directory, as relative paths ("./Users/User1/Home/Documents/"). Folders end in "/";
// a name is appended to them as it stands.
#include <QString>

enum class PlaceFolder {
    Home,      // the user's home: the Home window, desktop icon and Places menu
    Documents, // Memo's files and the Documents window
    Download,
    Video, // in the program's folder, the Download folder: the Video window lists it too
    Music,
    Pictures, // the Album, Paint, the wallpapers and the Images window
    Web,      // the browser's stored pages
    Trash,    // where removed files go
    Icons,    // the file-type and game pictures ("icone/")
};

enum class PlaceFile {
    WallpaperList,   // the four desktops' wallpaper names
    InstalledMarker, // exists while the desktop is installed to start at log-in
    HighScore,       // Pacman's
    WelcomePicture,  // shown by the host at log-in while installed
    WindowsKeys,     // the registry file that turns the Windows keys off
    ShutDownProgram, // the program that powers the computer off; "" for the host's own way
    RestartProgram,  // the same for a restart
};

class PlaceMap {
public:
    // The program's folder: every place below the working directory.
    static PlaceMap programFolder();

    QString folder(PlaceFolder role) const;
    QString file(PlaceFile role) const;
    // A picture of the Icons folder, by its file name ("folder.png").
    QString icon(const QString& fileName) const { return folder(PlaceFolder::Icons) + fileName; }

private:
    PlaceMap() = default;
};

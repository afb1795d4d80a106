#pragma once
// Where the desktop's own pictures live in the compiled resource (library
// brambleden_art; call initArtResources() once at start, ArtResources.h).
// Pictures that the user or a window may replace are not here: they are files
// of the program folder (./icone/, the wallpapers, ./System/settings/).
#include <array>
#include <string_view>

namespace art {

// Window frame: title strip, corner and borders are drawn stretched.
inline constexpr const char* kFrameTitle = ":/art/frame/title.png";       // 64 x 27
inline constexpr const char* kFrameCorner = ":/art/frame/corner.png";     // 3 x 27
inline constexpr const char* kFrameMinimize = ":/art/frame/minimize.png"; // 38 x 27
inline constexpr const char* kFrameMinimizeHover = ":/art/frame/minimize-hover.png";
inline constexpr const char* kFrameEnlarge = ":/art/frame/enlarge.png"; // 38 x 27
inline constexpr const char* kFrameEnlargeHover = ":/art/frame/enlarge-hover.png";
inline constexpr const char* kFrameClose = ":/art/frame/close.png"; // 42 x 27
inline constexpr const char* kFrameCloseHover = ":/art/frame/close-hover.png";
inline constexpr const char* kFrameBorderLeft = ":/art/frame/border-left.png";     // 3 x 16
inline constexpr const char* kFrameBorderRight = ":/art/frame/border-right.png";   // 3 x 16
inline constexpr const char* kFrameBorderBottom = ":/art/frame/border-bottom.png"; // 16 x 3

// Panels.
inline constexpr const char* kProgramIcon = ":/art/brambleden.png";              // 64 x 64
inline constexpr const char* kPanelMinimizeAll = ":/art/panel/minimize-all.png"; // 28 x 27

// Desktop icons (72 x 72), drawn to read on any wallpaper.
inline constexpr const char* kDesktopComputer = ":/art/desktop/computer.png";
inline constexpr const char* kDesktopHome = ":/art/desktop/home.png";
inline constexpr const char* kDesktopTrash = ":/art/desktop/trash.png";

// Folder pictures of the Home and Desktop windows (64 x 64).
inline constexpr const char* kFolderDownload = ":/art/folders/download.png";
inline constexpr const char* kFolderMusic = ":/art/folders/music.png";
inline constexpr const char* kFolderVideo = ":/art/folders/video.png";
inline constexpr const char* kFolderDocuments = ":/art/folders/documents.png";
inline constexpr const char* kFolderWeb = ":/art/folders/web.png";
inline constexpr const char* kFolderImages = ":/art/folders/images.png";
inline constexpr const char* kFolderHome = ":/art/folders/home.png";
inline constexpr const char* kFolderComputer = ":/art/folders/computer.png";
inline constexpr const char* kFolderTrash = ":/art/folders/trash.png";

// Shut-down dialog side picture (210 x 258) and the Help window's pictures (128 x 128).
inline constexpr const char* kShutdownPicture = ":/art/dialogs/shutdown.png";
inline constexpr const char* kHelpWelcome = ":/art/help/welcome.png";
inline constexpr const char* kHelpMenuBar = ":/art/help/menu-bar.png";
inline constexpr const char* kHelpBottomBar = ":/art/help/bottom-bar.png";
inline constexpr const char* kHelpWindows = ":/art/help/windows.png";
inline constexpr const char* kHelpDesktop = ":/art/help/desktop.png";

// Album buttons (64 x 64).
inline constexpr const char* kAlbumPrevious = ":/art/album/previous.png";
inline constexpr const char* kAlbumNext = ":/art/album/next.png";

// Paint's tool palette (23 x 23), one per tool button.
inline constexpr const char* kPaintPencil = ":/art/paint/pencil.png";
inline constexpr const char* kPaintRectangle = ":/art/paint/rectangle.png";
inline constexpr const char* kPaintFilledRectangle = ":/art/paint/filled-rectangle.png";
inline constexpr const char* kPaintLine = ":/art/paint/line.png";
inline constexpr const char* kPaintEllipse = ":/art/paint/ellipse.png";
inline constexpr const char* kPaintFilledEllipse = ":/art/paint/filled-ellipse.png";
inline constexpr const char* kPaintEraser = ":/art/paint/eraser.png";
inline constexpr const char* kPaintBrush = ":/art/paint/brush.png";

// Toolbar buttons of the folder windows and the browser (23 x 23).
inline constexpr const char* kToolbarBack = ":/art/toolbar/back.png";
inline constexpr const char* kToolbarForward = ":/art/toolbar/forward.png";
inline constexpr const char* kToolbarNewFolder = ":/art/toolbar/new-folder.png";
inline constexpr const char* kToolbarGo = ":/art/toolbar/go.png";
inline constexpr const char* kToolbarNewTab = ":/art/toolbar/new-tab.png";
inline constexpr const char* kToolbarCloseTab = ":/art/toolbar/close-tab.png";

// Menu entries (48 x 48), one picture per entry, drawn from the pictogram its
// file is named after.
inline constexpr const char* kMenuPreferences = ":/art/menu/preferences.png";
inline constexpr const char* kMenuAdministration = ":/art/menu/administration.png";
inline constexpr const char* kMenuHelp = ":/art/menu/help.png";
inline constexpr const char* kMenuCloseSession = ":/art/menu/close-session.png";
inline constexpr const char* kMenuHome = ":/art/menu/home.png";
inline constexpr const char* kMenuDesktop = ":/art/menu/desktop.png";
inline constexpr const char* kMenuVideo = ":/art/menu/video.png";
inline constexpr const char* kMenuImages = ":/art/menu/images.png";
inline constexpr const char* kMenuDocuments = ":/art/menu/documents.png";
inline constexpr const char* kMenuComputer = ":/art/menu/computer.png";
inline constexpr const char* kMenuAccessories = ":/art/menu/accessories.png";
inline constexpr const char* kMenuGames = ":/art/menu/games.png";
inline constexpr const char* kMenuGraphics = ":/art/menu/graphics.png";
inline constexpr const char* kMenuInternet = ":/art/menu/internet.png";
inline constexpr const char* kMenuOffice = ":/art/menu/office.png";
inline constexpr const char* kMenuMemo = ":/art/menu/memo.png";
inline constexpr const char* kMenuCalculator = ":/art/menu/calculator.png";
inline constexpr const char* kMenuWindows = ":/art/menu/windows.png";
inline constexpr const char* kMenuSudoku = ":/art/menu/sudoku.png";
inline constexpr const char* kMenuTria = ":/art/menu/tria.png";
inline constexpr const char* kMenuPacman = ":/art/menu/pacman.png";
inline constexpr const char* kMenuAlbum = ":/art/menu/album.png";
inline constexpr const char* kMenuPaint = ":/art/menu/paint.png";
inline constexpr const char* kMenuWord = ":/art/menu/word.png";
inline constexpr const char* kMenuExcel = ":/art/menu/excel.png";
inline constexpr const char* kMenuPowerpoint = ":/art/menu/powerpoint.png";

inline constexpr std::array kMenuIcons{
    kMenuPreferences, kMenuAdministration, kMenuHelp,     kMenuCloseSession, kMenuHome,
    kMenuDesktop,     kMenuVideo,          kMenuImages,   kMenuDocuments,    kMenuComputer,
    kMenuAccessories, kMenuGames,          kMenuGraphics, kMenuInternet,     kMenuOffice,
    kMenuMemo,        kMenuCalculator,     kMenuWindows,  kMenuSudoku,       kMenuTria,
    kMenuPacman,      kMenuAlbum,          kMenuPaint,    kMenuWord,         kMenuExcel,
    kMenuPowerpoint};

// Taskbar button glyphs (16 x 16), one per button, drawn from the pictogram
// its file is named after.
inline constexpr const char* kTaskbarMemo = ":/art/taskbar/memo.png";
inline constexpr const char* kTaskbarCalculator = ":/art/taskbar/calculator.png";
inline constexpr const char* kTaskbarWindows = ":/art/taskbar/windows.png";
inline constexpr const char* kTaskbarSudoku = ":/art/taskbar/sudoku.png";
inline constexpr const char* kTaskbarAlbum = ":/art/taskbar/album.png";
inline constexpr const char* kTaskbarHome = ":/art/taskbar/home.png";
inline constexpr const char* kTaskbarComputer = ":/art/taskbar/computer.png";
inline constexpr const char* kTaskbarTria = ":/art/taskbar/tria.png";
inline constexpr const char* kTaskbarVideo = ":/art/taskbar/video.png";
inline constexpr const char* kTaskbarImages = ":/art/taskbar/images.png";
inline constexpr const char* kTaskbarDesktop = ":/art/taskbar/desktop.png";
inline constexpr const char* kTaskbarDocuments = ":/art/taskbar/documents.png";
inline constexpr const char* kTaskbarCdDvd = ":/art/taskbar/cddvd.png";
inline constexpr const char* kTaskbarPreferences = ":/art/taskbar/preferences.png";
inline constexpr const char* kTaskbarAdministration = ":/art/taskbar/administration.png";
inline constexpr const char* kTaskbarHelp = ":/art/taskbar/help.png";
inline constexpr const char* kTaskbarDownload = ":/art/taskbar/download.png";
inline constexpr const char* kTaskbarTrash = ":/art/taskbar/trash.png";
inline constexpr const char* kTaskbarMusic = ":/art/taskbar/music.png";
inline constexpr const char* kTaskbarWeb = ":/art/taskbar/web.png";
inline constexpr const char* kTaskbarBrowser = ":/art/taskbar/browser.png";
inline constexpr const char* kTaskbarPacman = ":/art/taskbar/pacman.png";
inline constexpr const char* kTaskbarPaint = ":/art/taskbar/paint.png";

inline constexpr std::array kTaskbarGlyphs{
    kTaskbarMemo,     kTaskbarCalculator,  kTaskbarWindows,        kTaskbarSudoku,
    kTaskbarAlbum,    kTaskbarHome,        kTaskbarComputer,       kTaskbarTria,
    kTaskbarVideo,    kTaskbarImages,      kTaskbarDesktop,        kTaskbarDocuments,
    kTaskbarCdDvd,    kTaskbarPreferences, kTaskbarAdministration, kTaskbarHelp,
    kTaskbarDownload, kTaskbarTrash,       kTaskbarMusic,          kTaskbarWeb,
    kTaskbarBrowser,  kTaskbarPacman,      kTaskbarPaint};

// The wallpapers that come with the desktop, Desktop 1 to Desktop 4: file names in
// the pictures folder, and the first wallpaper list. Without a list of its own, or
// for the lines it lacks, a desktop shows these.
inline constexpr std::array<const char*, 4> kDefaultWallpapers{"dawn.jpg", "bramble.jpg",
                                                               "meadow.jpg", "night.jpg"};

// The name a picture's file has in its folder, without ".png": for the menu
// pictures and the taskbar glyphs, the name of the pictogram it is drawn from.
constexpr std::string_view pictureName(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    return path.substr(slash + 1, dot - slash - 1);
}

} // namespace art

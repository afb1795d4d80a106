#pragma once
// Where the desktop's own pictures live in the compiled resource (library
// brambleden_art; call brambleden_art_init() once at start, ArtResources.h).
// Pictures that the user or a window may replace are not here: they are files
// of the program folder (./icone/, the wallpapers, ./System/settings/).
#include <array>
#include <string_view>

namespace art {

// Window frame: title strip, corner and borders are drawn stretched.
inline constexpr const char* FrameTitle = ":/art/frame/title.png";       // 64 x 27
inline constexpr const char* FrameCorner = ":/art/frame/corner.png";     // 3 x 27
inline constexpr const char* FrameMinimize = ":/art/frame/minimize.png"; // 38 x 27
inline constexpr const char* FrameMinimizeHover = ":/art/frame/minimize-hover.png";
inline constexpr const char* FrameEnlarge = ":/art/frame/enlarge.png"; // 38 x 27
inline constexpr const char* FrameEnlargeHover = ":/art/frame/enlarge-hover.png";
inline constexpr const char* FrameClose = ":/art/frame/close.png"; // 42 x 27
inline constexpr const char* FrameCloseHover = ":/art/frame/close-hover.png";
inline constexpr const char* FrameBorderLeft = ":/art/frame/border-left.png";     // 3 x 16
inline constexpr const char* FrameBorderRight = ":/art/frame/border-right.png";   // 3 x 16
inline constexpr const char* FrameBorderBottom = ":/art/frame/border-bottom.png"; // 16 x 3

// Panels.
inline constexpr const char* ProgramIcon = ":/art/brambleden.png";              // 64 x 64
inline constexpr const char* PanelMinimizeAll = ":/art/panel/minimize-all.png"; // 28 x 27

// Desktop icons (72 x 72), drawn to read on any wallpaper.
inline constexpr const char* DesktopComputer = ":/art/desktop/computer.png";
inline constexpr const char* DesktopHome = ":/art/desktop/home.png";
inline constexpr const char* DesktopTrash = ":/art/desktop/trash.png";

// Folder pictures of the Home and Desktop windows (64 x 64).
inline constexpr const char* FolderDownload = ":/art/folders/download.png";
inline constexpr const char* FolderMusic = ":/art/folders/music.png";
inline constexpr const char* FolderVideo = ":/art/folders/video.png";
inline constexpr const char* FolderDocuments = ":/art/folders/documents.png";
inline constexpr const char* FolderWeb = ":/art/folders/web.png";
inline constexpr const char* FolderImages = ":/art/folders/images.png";
inline constexpr const char* FolderHome = ":/art/folders/home.png";
inline constexpr const char* FolderComputer = ":/art/folders/computer.png";
inline constexpr const char* FolderTrash = ":/art/folders/trash.png";

// Shut-down dialog side picture (210 x 258) and the Help window's pictures (128 x 128).
inline constexpr const char* ShutdownPicture = ":/art/dialogs/shutdown.png";
inline constexpr const char* HelpWelcome = ":/art/help/welcome.png";
inline constexpr const char* HelpMenuBar = ":/art/help/menu-bar.png";
inline constexpr const char* HelpBottomBar = ":/art/help/bottom-bar.png";
inline constexpr const char* HelpWindows = ":/art/help/windows.png";
inline constexpr const char* HelpDesktop = ":/art/help/desktop.png";

// Album buttons (64 x 64).
inline constexpr const char* AlbumPrevious = ":/art/album/previous.png";
inline constexpr const char* AlbumNext = ":/art/album/next.png";

// Paint's tool palette (23 x 23), one per tool button.
inline constexpr const char* PaintPencil = ":/art/paint/pencil.png";
inline constexpr const char* PaintRectangle = ":/art/paint/rectangle.png";
inline constexpr const char* PaintFilledRectangle = ":/art/paint/filled-rectangle.png";
inline constexpr const char* PaintLine = ":/art/paint/line.png";
inline constexpr const char* PaintEllipse = ":/art/paint/ellipse.png";
inline constexpr const char* PaintFilledEllipse = ":/art/paint/filled-ellipse.png";
inline constexpr const char* PaintEraser = ":/art/paint/eraser.png";
inline constexpr const char* PaintBrush = ":/art/paint/brush.png";

// Toolbar buttons of the folder windows and the browser (23 x 23).
inline constexpr const char* ToolbarBack = ":/art/toolbar/back.png";
inline constexpr const char* ToolbarForward = ":/art/toolbar/forward.png";
inline constexpr const char* ToolbarNewFolder = ":/art/toolbar/new-folder.png";
inline constexpr const char* ToolbarGo = ":/art/toolbar/go.png";
inline constexpr const char* ToolbarNewTab = ":/art/toolbar/new-tab.png";
inline constexpr const char* ToolbarCloseTab = ":/art/toolbar/close-tab.png";

// Menu entries (48 x 48), one picture per entry, drawn from the pictogram its
// file is named after.
inline constexpr const char* MenuPreferences = ":/art/menu/preferences.png";
inline constexpr const char* MenuAdministration = ":/art/menu/administration.png";
inline constexpr const char* MenuHelp = ":/art/menu/help.png";
inline constexpr const char* MenuCloseSession = ":/art/menu/close-session.png";
inline constexpr const char* MenuHome = ":/art/menu/home.png";
inline constexpr const char* MenuDesktop = ":/art/menu/desktop.png";
inline constexpr const char* MenuVideo = ":/art/menu/video.png";
inline constexpr const char* MenuImages = ":/art/menu/images.png";
inline constexpr const char* MenuDocuments = ":/art/menu/documents.png";
inline constexpr const char* MenuComputer = ":/art/menu/computer.png";
inline constexpr const char* MenuAccessories = ":/art/menu/accessories.png";
inline constexpr const char* MenuGames = ":/art/menu/games.png";
inline constexpr const char* MenuGraphics = ":/art/menu/graphics.png";
inline constexpr const char* MenuInternet = ":/art/menu/internet.png";
inline constexpr const char* MenuOffice = ":/art/menu/office.png";
inline constexpr const char* MenuMemo = ":/art/menu/memo.png";
inline constexpr const char* MenuCalculator = ":/art/menu/calculator.png";
inline constexpr const char* MenuWindows = ":/art/menu/windows.png";
inline constexpr const char* MenuSudoku = ":/art/menu/sudoku.png";
inline constexpr const char* MenuTria = ":/art/menu/tria.png";
inline constexpr const char* MenuPacman = ":/art/menu/pacman.png";
inline constexpr const char* MenuAlbum = ":/art/menu/album.png";
inline constexpr const char* MenuPaint = ":/art/menu/paint.png";
inline constexpr const char* MenuWord = ":/art/menu/word.png";
inline constexpr const char* MenuExcel = ":/art/menu/excel.png";
inline constexpr const char* MenuPowerpoint = ":/art/menu/powerpoint.png";

inline constexpr std::array MenuIcons{
    MenuPreferences, MenuAdministration, MenuHelp,     MenuCloseSession, MenuHome,
    MenuDesktop,     MenuVideo,          MenuImages,   MenuDocuments,    MenuComputer,
    MenuAccessories, MenuGames,          MenuGraphics, MenuInternet,     MenuOffice,
    MenuMemo,        MenuCalculator,     MenuWindows,  MenuSudoku,       MenuTria,
    MenuPacman,      MenuAlbum,          MenuPaint,    MenuWord,         MenuExcel,
    MenuPowerpoint};

// Taskbar button glyphs (16 x 16), one per button, drawn from the pictogram
// its file is named after.
inline constexpr const char* TaskbarMemo = ":/art/taskbar/memo.png";
inline constexpr const char* TaskbarCalculator = ":/art/taskbar/calculator.png";
inline constexpr const char* TaskbarWindows = ":/art/taskbar/windows.png";
inline constexpr const char* TaskbarSudoku = ":/art/taskbar/sudoku.png";
inline constexpr const char* TaskbarAlbum = ":/art/taskbar/album.png";
inline constexpr const char* TaskbarHome = ":/art/taskbar/home.png";
inline constexpr const char* TaskbarComputer = ":/art/taskbar/computer.png";
inline constexpr const char* TaskbarTria = ":/art/taskbar/tria.png";
inline constexpr const char* TaskbarVideo = ":/art/taskbar/video.png";
inline constexpr const char* TaskbarImages = ":/art/taskbar/images.png";
inline constexpr const char* TaskbarDesktop = ":/art/taskbar/desktop.png";
inline constexpr const char* TaskbarDocuments = ":/art/taskbar/documents.png";
inline constexpr const char* TaskbarCdDvd = ":/art/taskbar/cddvd.png";
inline constexpr const char* TaskbarPreferences = ":/art/taskbar/preferences.png";
inline constexpr const char* TaskbarAdministration = ":/art/taskbar/administration.png";
inline constexpr const char* TaskbarHelp = ":/art/taskbar/help.png";
inline constexpr const char* TaskbarDownload = ":/art/taskbar/download.png";
inline constexpr const char* TaskbarTrash = ":/art/taskbar/trash.png";
inline constexpr const char* TaskbarMusic = ":/art/taskbar/music.png";
inline constexpr const char* TaskbarWeb = ":/art/taskbar/web.png";
inline constexpr const char* TaskbarBrowser = ":/art/taskbar/browser.png";
inline constexpr const char* TaskbarPacman = ":/art/taskbar/pacman.png";
inline constexpr const char* TaskbarPaint = ":/art/taskbar/paint.png";

inline constexpr std::array TaskbarGlyphs{
    TaskbarMemo,    TaskbarCalculator, TaskbarWindows, TaskbarSudoku,      TaskbarAlbum,
    TaskbarHome,    TaskbarComputer,   TaskbarTria,    TaskbarVideo,       TaskbarImages,
    TaskbarDesktop, TaskbarDocuments,  TaskbarCdDvd,   TaskbarPreferences, TaskbarAdministration,
    TaskbarHelp,    TaskbarDownload,   TaskbarTrash,   TaskbarMusic,       TaskbarWeb,
    TaskbarBrowser, TaskbarPacman,     TaskbarPaint};

// The name a picture's file has in its folder, without ".png": for the menu
// pictures and the taskbar glyphs, the name of the pictogram it is drawn from.
constexpr std::string_view pictureName(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    return path.substr(slash + 1, dot - slash - 1);
}

} // namespace art

#pragma once
// Where the desktop's own pictures live in the compiled resource (library
// brambleden_art; call brambleden_art_init() once at start, ArtResources.h).
// Pictures that the user or a window may replace are not here: they are files
// of the program folder (./icone/, the wallpapers, ./System/settings/).
#include <QString>
#include <array>
#include <string_view>

namespace art {

// Window frame: title strip, corner and borders are drawn stretched.
inline constexpr const char* FrameTitle = ":/art/frame/title.png";              // 64 x 27
inline constexpr const char* FrameCorner = ":/art/frame/corner.png";            // 3 x 27
inline constexpr const char* FrameMinimize = ":/art/frame/minimize.png";        // 38 x 27
inline constexpr const char* FrameMinimizeHover = ":/art/frame/minimize-hover.png";
inline constexpr const char* FrameEnlarge = ":/art/frame/enlarge.png";          // 38 x 27
inline constexpr const char* FrameEnlargeHover = ":/art/frame/enlarge-hover.png";
inline constexpr const char* FrameClose = ":/art/frame/close.png";              // 42 x 27
inline constexpr const char* FrameCloseHover = ":/art/frame/close-hover.png";
inline constexpr const char* FrameBorderLeft = ":/art/frame/border-left.png";   // 3 x 16
inline constexpr const char* FrameBorderRight = ":/art/frame/border-right.png"; // 3 x 16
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

// Menu entries (48 x 48), one picture per entry, named after it.
inline constexpr std::array<std::string_view, 26> MenuIconNames{
    "preferences", "administration", "help", "close-session",
    "home", "desktop", "video", "images", "documents", "computer",
    "accessories", "games", "graphics", "internet", "office",
    "memo", "calculator", "windows", "sudoku", "tria", "pacman",
    "album", "paint", "word", "excel", "powerpoint"};

// Taskbar button glyphs (16 x 16), one per button, named after its window.
inline constexpr std::array<std::string_view, 23> TaskbarGlyphNames{
    "memo", "calculator", "windows", "sudoku", "album", "home", "computer",
    "tria", "video", "images", "desktop", "documents", "cddvd", "preferences",
    "administration", "help", "download", "trash", "music", "web", "browser",
    "pacman", "paint"};

inline QString menuIcon(std::string_view name)
{
    return QStringLiteral(":/art/menu/%1.png")
        .arg(QLatin1StringView(name.data(), qsizetype(name.size())));
}

inline QString taskbarGlyph(std::string_view name)
{
    return QStringLiteral(":/art/taskbar/%1.png")
        .arg(QLatin1StringView(name.data(), qsizetype(name.size())));
}

} // namespace art

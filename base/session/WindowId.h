#pragma once
// The identities of the desktop's windows. The framed windows are listed in the
// order start-up creates them; every one exists once, from start to end.

enum class WindowId {
    Memo,
    Tria,
    DesktopPlace,
    Sudoku,
    DownloadFolder,
    Launcher,
    Calculator,
    ShutDown,
    Home,
    Help,
    Album,
    Preferences,
    Administration,
    VideoFolder,
    ImagesFolder,
    DocumentsFolder,
    ComputerFolder,
    CdDvd,
    Trash,
    MusicFolder,
    WebFolder,
    Browser,
    Pacman,
    Paint,
};

inline constexpr int kFramedWindowCount = static_cast<int>(WindowId::Paint) + 1;

// The menus of the top panel and the submenus of the Applications menu.
enum class MenuId { System, Places, Applications, Accessories, Games, Graphics, Office };

inline constexpr int kMenuCount = static_cast<int>(MenuId::Office) + 1;

// Whether a table holds one row per framed window, each at its WindowId's index:
// tables indexed by WindowId check themselves with it in a static_assert.
template <typename Rows>
constexpr bool inWindowIdOrder(const Rows& rows)
{
    int index = 0;
    for (const auto& row : rows)
        if (static_cast<int>(row.id) != index++)
            return false;
    return index == kFramedWindowCount;
}

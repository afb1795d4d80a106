#include "WindowCatalog.h"

#include "data/artwork/ArtPaths.h"

#include <algorithm>

namespace {
using enum WindowId;

constexpr int kButton = 75;     // taskbar button width
constexpr int kWideButton = 95; // the browser's and Pacman's

// clang-format off
constexpr std::array<WindowRow, kFramedWindowCount> kCatalog = {{
    {.id = Memo, .name = "Memo", .title = "Memo", .design = {340, 130, 396, 300},
     .enlarge = Enlarge::Nothing, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar, .background = Background::Plain, .placement = Placement::Design,
     .taskbar = {.caption = "Memo", .glyph = art::kTaskbarMemo, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 19}},
    {.id = Tria, .name = "Tria", .title = "Tria", .design = {380, 160, 396, 299},
     .enlarge = Enlarge::Nothing, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::Plain, .placement = Placement::Design,
     .taskbar = {.caption = "Tria", .glyph = art::kTaskbarTria, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 12}},
    {.id = DesktopPlace, .name = "DesktopPlace", .title = "Desktop", .design = {646, 266, 396, 300},
     .enlarge = Enlarge::EnlargesAndRestores, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::White, .placement = Placement::Design,
     .helpLink = HelpLink::ShowsHelp, .helpLeft = 16,
     .taskbar = {.caption = "Desktop", .glyph = art::kTaskbarDesktop, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 13}},
    {.id = Sudoku, .name = "Sudoku", .title = "Sudoku", .design = {420, 120, 296, 368},
     .enlarge = Enlarge::Nothing, .titleLeft = 128, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::Plain, .placement = Placement::Design,
     .taskbar = {.caption = "Sudoku", .glyph = art::kTaskbarSudoku, .width = kButton, .top = -1,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 14}},
    // "Dowlnoad" is the taskbar caption the system has always shown for this
    // window: the misspelling is its own, kept on purpose.
    {.id = DownloadFolder, .name = "DownloadFolder", .title = "Download", .design = {775, 123, 396, 300},
     .enlarge = Enlarge::EnlargesAndRestores, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::White, .placement = Placement::Design,
     .helpLink = HelpLink::ShowsHelp, .helpLeft = 349,
     .taskbar = {.caption = "Dowlnoad", .glyph = art::kTaskbarDownload, .width = kButton, .top = 0,
                 .restore = Showing::Plainly, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 16}},
    {.id = Launcher, .name = "Launcher", .title = "Windows", .design = {460, 200, 396, 227},
     .enlarge = Enlarge::Nothing, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar, .background = Background::Plain, .placement = Placement::Design,
     .taskbar = {.caption = "Windows", .glyph = art::kTaskbarWindows, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 17}},
    {.id = Calculator, .name = "Calculator", .title = "Calculator", .design = {500, 170, 396, 330},
     .enlarge = Enlarge::Nothing, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::Plain, .placement = Placement::Design,
     .taskbar = {.caption = "Calculator", .glyph = art::kTaskbarCalculator, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 18}},
    {.id = ShutDown, .name = "ShutDown", .title = nullptr, .design = {442, 362, 396, 300},
     .enlarge = Enlarge::Nothing, .titleLeft = 0, .shadowDx = 1,
     .strips = Strip::None, .background = Background::Plain, .placement = Placement::CentredWhenShown,
     .taskbar = kNoTaskbarButton, .announced = Announced::AsDialog},
    {.id = Home, .name = "Home", .title = "Home", .design = {48, 73, 396, 300},
     .enlarge = Enlarge::EnlargesAndRestores, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::White, .placement = Placement::Design,
     .helpLink = HelpLink::ShowsHelp, .helpLeft = 16,
     .taskbar = {.caption = "Home", .glyph = art::kTaskbarHome, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonBeforeFade, .minimizeAllRank = 10}},
    {.id = Help, .name = "Help", .title = "Help", .design = {540, 140, 396, 300},
     .enlarge = Enlarge::Nothing, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::White, .placement = Placement::Design,
     .taskbar = {.caption = "Help", .glyph = art::kTaskbarHelp, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 9}},
    {.id = Album, .name = "Album", .title = "Album", .design = {244, 112, 792, 600},
     .enlarge = Enlarge::Nothing, .titleLeft = 379, .shadowDx = -1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::Plain, .placement = Placement::Design,
     .taskbar = {.caption = "Album", .glyph = art::kTaskbarAlbum, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 11}},
    {.id = Preferences, .name = "Preferences", .title = "Preferences", .design = {300, 100, 396, 300},
     .enlarge = Enlarge::Nothing, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::Plain, .placement = Placement::Design,
     .taskbar = {.caption = "Preferences", .glyph = art::kTaskbarPreferences, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 20}},
    {.id = Administration, .name = "Administration", .title = "Administration", .design = {340, 130, 396, 300},
     .enlarge = Enlarge::Nothing, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::White, .placement = Placement::Design,
     .taskbar = {.caption = "Administration", .glyph = art::kTaskbarAdministration, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 21}},
    {.id = VideoFolder, .name = "VideoFolder", .title = "Video", .design = {85, 229, 396, 300},
     .enlarge = Enlarge::EnlargesAndRestores, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::White, .placement = Placement::Design,
     .helpLink = HelpLink::ShowsHelp, .helpLeft = 357,
     .taskbar = {.caption = "Video", .glyph = art::kTaskbarVideo, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 1}},
    {.id = ImagesFolder, .name = "ImagesFolder", .title = "Images", .design = {775, 47, 396, 300},
     .enlarge = Enlarge::EnlargesAndRestores, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::White, .placement = Placement::Design,
     .helpLink = HelpLink::ShowsHelp, .helpLeft = 357,
     .taskbar = {.caption = "Images", .glyph = art::kTaskbarImages, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 2}},
    {.id = DocumentsFolder, .name = "DocumentsFolder", .title = "Documents", .design = {715, 137, 396, 300},
     .enlarge = Enlarge::EnlargesAndRestores, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::White, .placement = Placement::Design,
     .helpLink = HelpLink::ShowsHelp, .helpLeft = 349,
     .taskbar = {.caption = "Documents", .glyph = art::kTaskbarDocuments, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 3}},
    {.id = ComputerFolder, .name = "ComputerFolder", .title = "Computer", .design = {595, 95, 396, 300},
     .enlarge = Enlarge::EnlargesAndRestores, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::White, .placement = Placement::Design,
     .helpLink = HelpLink::ShowsHelp, .helpLeft = 357,
     .taskbar = {.caption = "Computer", .glyph = art::kTaskbarComputer, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 6}},
    {.id = CdDvd, .name = "CdDvd", .title = "CD/DVD", .design = {775, 30, 396, 300},
     .enlarge = Enlarge::EnlargesAndRestores, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::Plain, .placement = Placement::Design,
     .helpLink = HelpLink::Label, .helpLeft = 16,
     .taskbar = {.caption = "CD/DVD", .glyph = art::kTaskbarCdDvd, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 8}},
    {.id = Trash, .name = "Trash", .title = "Trash", .design = {760, 79, 396, 300},
     .enlarge = Enlarge::EnlargesAndRestores, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::White, .placement = Placement::Design,
     .helpLink = HelpLink::ShowsHelp, .helpLeft = 77,
     .taskbar = {.caption = "Trash", .glyph = art::kTaskbarTrash, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 7}},
    {.id = MusicFolder, .name = "MusicFolder", .title = "Music", .design = {166, 147, 396, 300},
     .enlarge = Enlarge::EnlargesAndRestores, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::White, .placement = Placement::Design,
     .helpLink = HelpLink::ShowsHelp, .helpLeft = 357,
     .taskbar = {.caption = "Music", .glyph = art::kTaskbarMusic, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 4}},
    {.id = WebFolder, .name = "WebFolder", .title = "Web", .design = {643, 45, 396, 300},
     .enlarge = Enlarge::EnlargesAndRestores, .titleLeft = 159, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::White, .placement = Placement::Design,
     .helpLink = HelpLink::ShowsHelp, .helpLeft = 357,
     .taskbar = {.caption = "Web", .glyph = art::kTaskbarWeb, .width = kButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 5}},
    {.id = Browser, .name = "Browser", .title = "Web", .design = {242, 100, 796, 600},
     .enlarge = Enlarge::EnlargesAndRestores, .titleLeft = 386, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::Plain, .placement = Placement::Design,
     .helpLink = HelpLink::Label, .helpLeft = 16,
     .taskbar = {.caption = "WebBrowser", .glyph = art::kTaskbarBrowser, .width = kWideButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 15}},
    {.id = Pacman, .name = "Pacman", .title = "Pacman", .design = {454, 100, 371, 600},
     .enlarge = Enlarge::Nothing, .titleLeft = 150, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::Plain, .placement = Placement::Design,
     .helpLink = HelpLink::Label, .helpLeft = 53,
     .taskbar = {.caption = "Pacman", .glyph = art::kTaskbarPacman, .width = kWideButton, .top = 0,
                 .restore = Showing::WithFade, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 22}},
    {.id = Paint, .name = "Paint", .title = "Paint", .design = {240, 100, 800, 600},
     .enlarge = Enlarge::Nothing, .titleLeft = 319, .shadowDx = 1,
     .strips = Strip::Toolbar | Strip::Status, .background = Background::White, .placement = Placement::Design,
     .helpLink = HelpLink::Label, .helpLeft = 749,
     .taskbar = {.caption = "Paint", .glyph = art::kTaskbarPaint, .width = kButton, .top = 0,
                 .restore = Showing::Plainly, .minimize = MinimizeShows::ButtonAfterFade, .minimizeAllRank = 23}},
}};
// clang-format on
static_assert(inWindowIdOrder(kCatalog), "one row per window, in WindowId order");
} // namespace

const WindowRow& windowRow(WindowId id)
{
    return kCatalog[static_cast<std::size_t>(id)];
}

const std::array<WindowRow, kFramedWindowCount>& windowCatalog()
{
    return kCatalog;
}

std::vector<WindowId> minimizeAllOrder()
{
    std::vector<const WindowRow*> rows;
    for (const WindowRow& row : kCatalog)
        if (row.taskbar.minimizeAllRank > 0)
            rows.push_back(&row);
    std::ranges::sort(rows, {}, [](const WindowRow* r) { return r->taskbar.minimizeAllRank; });
    std::vector<WindowId> order;
    for (const WindowRow* row : rows)
        order.push_back(row->id);
    return order;
}

#include "WindowCatalog.h"

#include "data/artwork/ArtPaths.h"

#include <algorithm>

namespace {
using enum WindowId;

constexpr int kWideButton = 95; // the taskbar buttons of the browser and Pacman

// The size most windows are designed at.
constexpr int kStandardWidth = 396;
constexpr int kStandardHeight = 300;

constexpr QRect atStandardSize(int x, int y)
{
    return {x, y, kStandardWidth, kStandardHeight};
}

// Each row says only where its window differs from a default WindowRow.
// clang-format off
constexpr std::array<WindowRow, kFramedWindowCount> kCatalog = {{
    {.id = Memo, .name = "Memo", .title = "Memo", .design = atStandardSize(340, 130), .strips = Strip::Toolbar,
     .background = Background::Plain, .taskbar = {.caption = "Memo", .glyph = art::kTaskbarMemo}},
    {.id = Tria, .name = "Tria", .title = "Tria", .design = {380, 160, 396, 299}, .background = Background::Plain,
     .taskbar = {.caption = "Tria", .glyph = art::kTaskbarTria}},
    {.id = DesktopPlace, .name = "DesktopPlace", .title = "Desktop", .design = atStandardSize(646, 266),
     .enlarge = Enlarge::EnlargesAndRestores, .helpLink = HelpLink::ShowsHelp, .helpLeft = 16,
     .taskbar = {.caption = "Desktop", .glyph = art::kTaskbarDesktop}},
    {.id = Sudoku, .name = "Sudoku", .title = "Sudoku", .design = {420, 120, 296, 368}, .titleLeft = 128,
     .background = Background::Plain, .taskbar = {.caption = "Sudoku", .glyph = art::kTaskbarSudoku, .top = -1}},
    // "Dowlnoad" is the taskbar caption the system has always shown for this
    // window: the misspelling is its own, kept on purpose.
    {.id = DownloadFolder, .name = "DownloadFolder", .title = "Download", .design = atStandardSize(775, 123),
     .enlarge = Enlarge::EnlargesAndRestores, .helpLink = HelpLink::ShowsHelp, .helpLeft = 349,
     .taskbar = {.caption = "Dowlnoad", .glyph = art::kTaskbarDownload, .restore = Showing::Plainly}},
    {.id = Launcher, .name = "Launcher", .title = "Windows", .design = {460, 200, 396, 227}, .strips = Strip::Toolbar,
     .background = Background::Plain, .taskbar = {.caption = "Windows", .glyph = art::kTaskbarWindows}},
    {.id = Calculator, .name = "Calculator", .title = "Calculator", .design = {500, 170, 396, 330},
     .background = Background::Plain, .taskbar = {.caption = "Calculator", .glyph = art::kTaskbarCalculator}},
    {.id = ShutDown, .name = "ShutDown", .title = nullptr, .design = atStandardSize(442, 362), .titleLeft = 0,
     .strips = Strip::None, .background = Background::Plain, .placement = Placement::CentredWhenShown,
     .taskbar = kNoTaskbarButton, .announced = Announced::AsDialog},
    {.id = Home, .name = "Home", .title = "Home", .design = atStandardSize(48, 73),
     .enlarge = Enlarge::EnlargesAndRestores, .helpLink = HelpLink::ShowsHelp, .helpLeft = 16,
     .taskbar = {.caption = "Home", .glyph = art::kTaskbarHome, .minimize = MinimizeShows::ButtonBeforeFade}},
    {.id = Help, .name = "Help", .title = "Help", .design = atStandardSize(540, 140),
     .taskbar = {.caption = "Help", .glyph = art::kTaskbarHelp}},
    {.id = Album, .name = "Album", .title = "Album", .design = {244, 112, 792, 600}, .titleLeft = 379, .shadowDx = -1,
     .background = Background::Plain, .taskbar = {.caption = "Album", .glyph = art::kTaskbarAlbum}},
    {.id = Preferences, .name = "Preferences", .title = "Preferences", .design = atStandardSize(300, 100),
     .background = Background::Plain, .taskbar = {.caption = "Preferences", .glyph = art::kTaskbarPreferences}},
    {.id = Administration, .name = "Administration", .title = "Administration", .design = atStandardSize(340, 130),
     .taskbar = {.caption = "Administration", .glyph = art::kTaskbarAdministration}},
    {.id = VideoFolder, .name = "VideoFolder", .title = "Video", .design = atStandardSize(85, 229),
     .enlarge = Enlarge::EnlargesAndRestores, .helpLink = HelpLink::ShowsHelp, .helpLeft = 357,
     .taskbar = {.caption = "Video", .glyph = art::kTaskbarVideo}},
    {.id = ImagesFolder, .name = "ImagesFolder", .title = "Images", .design = atStandardSize(775, 47),
     .enlarge = Enlarge::EnlargesAndRestores, .helpLink = HelpLink::ShowsHelp, .helpLeft = 357,
     .taskbar = {.caption = "Images", .glyph = art::kTaskbarImages}},
    {.id = DocumentsFolder, .name = "DocumentsFolder", .title = "Documents", .design = atStandardSize(715, 137),
     .enlarge = Enlarge::EnlargesAndRestores, .helpLink = HelpLink::ShowsHelp, .helpLeft = 349,
     .taskbar = {.caption = "Documents", .glyph = art::kTaskbarDocuments}},
    {.id = ComputerFolder, .name = "ComputerFolder", .title = "Computer", .design = atStandardSize(595, 95),
     .enlarge = Enlarge::EnlargesAndRestores, .helpLink = HelpLink::ShowsHelp, .helpLeft = 357,
     .taskbar = {.caption = "Computer", .glyph = art::kTaskbarComputer}},
    {.id = CdDvd, .name = "CdDvd", .title = "CD/DVD", .design = atStandardSize(775, 30),
     .enlarge = Enlarge::EnlargesAndRestores, .background = Background::Plain, .helpLink = HelpLink::Label,
     .helpLeft = 16, .taskbar = {.caption = "CD/DVD", .glyph = art::kTaskbarCdDvd}},
    {.id = Trash, .name = "Trash", .title = "Trash", .design = atStandardSize(760, 79),
     .enlarge = Enlarge::EnlargesAndRestores, .helpLink = HelpLink::ShowsHelp, .helpLeft = 77,
     .taskbar = {.caption = "Trash", .glyph = art::kTaskbarTrash}},
    {.id = MusicFolder, .name = "MusicFolder", .title = "Music", .design = atStandardSize(166, 147),
     .enlarge = Enlarge::EnlargesAndRestores, .helpLink = HelpLink::ShowsHelp, .helpLeft = 357,
     .taskbar = {.caption = "Music", .glyph = art::kTaskbarMusic}},
    {.id = WebFolder, .name = "WebFolder", .title = "Web", .design = atStandardSize(643, 45),
     .enlarge = Enlarge::EnlargesAndRestores, .helpLink = HelpLink::ShowsHelp, .helpLeft = 357,
     .taskbar = {.caption = "Web", .glyph = art::kTaskbarWeb}},
    {.id = Browser, .name = "Browser", .title = "Web", .design = {242, 100, 796, 600},
     .enlarge = Enlarge::EnlargesAndRestores, .titleLeft = 386, .background = Background::Plain,
     .helpLink = HelpLink::Label, .helpLeft = 16,
     .taskbar = {.caption = "WebBrowser", .glyph = art::kTaskbarBrowser, .width = kWideButton}},
    {.id = Pacman, .name = "Pacman", .title = "Pacman", .design = {454, 100, 371, 600}, .titleLeft = 150,
     .background = Background::Plain, .helpLink = HelpLink::Label, .helpLeft = 53,
     .taskbar = {.caption = "Pacman", .glyph = art::kTaskbarPacman, .width = kWideButton}},
    {.id = Paint, .name = "Paint", .title = "Paint", .design = {240, 100, 800, 600}, .titleLeft = 319,
     .helpLink = HelpLink::Label, .helpLeft = 749,
     .taskbar = {.caption = "Paint", .glyph = art::kTaskbarPaint, .restore = Showing::Plainly}},
}};
// clang-format on
static_assert(inWindowIdOrder(kCatalog), "one row per window, in WindowId order");

// Minimize-all hides the windows in this order, the first first.
constexpr std::array kMinimizeAll = {
    VideoFolder,    ImagesFolder, DocumentsFolder, MusicFolder, WebFolder,
    ComputerFolder, Trash,        CdDvd,           Help,        Home,
    Album,          Tria,         DesktopPlace,    Sudoku,      Browser,
    DownloadFolder, Launcher,     Calculator,      Memo,        Preferences,
    Administration, Pacman,       Paint,
};

// Minimize-all can take a window to the taskbar only where it has a button there:
// the order names each of those windows once, and no other.
constexpr bool namesEveryTaskbarWindowOnce()
{
    for (const WindowRow& row : kCatalog) {
        const auto times = std::ranges::count(kMinimizeAll, row.id);
        if (times != (row.taskbar.caption ? 1 : 0))
            return false;
    }
    return true;
}
static_assert(namesEveryTaskbarWindowOnce(), "minimize-all names every window with a taskbar button once");
} // namespace

// Look a window up by its id, not by its texts: WebFolder and Browser are both titled "Web", and
// the taskbar captions can differ from the titles, as "WebBrowser" does. The row returned is the
// table's own and lives until the program ends, which is what lets FramedWindow keep a reference
// to it as a member instead of a copy. Fields may be null in it: ShutDown has no title, caption or
// glyph.
const WindowRow& windowRow(WindowId id)
{
    // The enumerator is the index: Memo reads element 0, ShutDown element 7 and Paint element 23.
    // The subscript does no range check, so the id must be a real enumerator; a number cast to
    // WindowId has to be from 0 to 23. The order check covers the table's side of this. It also
    // catches a row left out at the end, because the array keeps its 24 elements and the unfilled
    // last one has id 0, which is Memo and not the expected 23.
    return kCatalog[static_cast<std::size_t>(id)];
}

// For code that goes through all the windows. The walk follows WindowId order, which is neither
// the taskbar's order nor that of minimize-all, and it includes ShutDown, so a caller interested
// in buttons has to skip rows with a null caption. The array's size comes from kFramedWindowCount,
// which is counted up to Paint: a window added to the enum after Paint needs that constant moved
// along with it, or its row is one initializer too many and does not compile.
const std::array<WindowRow, kFramedWindowCount>& windowCatalog()
{
    // This is the table itself and not a copy, so element 7 here and windowRow(WindowId::ShutDown)
    // are the same object, and pointers to rows may be kept.
    return kCatalog;
}

std::span<const WindowId> minimizeAllOrder()
{
    return kMinimizeAll;
}

#include "WindowCatalog.h"

#include <algorithm>

namespace {
using enum WindowId;

constexpr int kButton = 75;     // taskbar button width
constexpr int kWideButton = 95; // the browser's and Pacman's

// clang-format off
constexpr std::array<WindowRow, kFramedWindowCount> kCatalog = {{
//  id               name               title             left  top    W    H    enl.   title dx  tool   stat   white  centr  help showsHelp
//     taskbar: caption          glyph             width        top fades  before rank
    {Memo,           "Memo",           "Memo",           {340, 130, 396, 300}, false, 159,  1, true,  false, false, false,   0, false,
        {"Memo",           "memo",           kButton,      0, true,  false, 19}},
    {Tria,           "Tria",           "Tria",           {380, 160, 396, 299}, false, 159,  1, true,  true,  false, false,   0, false,
        {"Tria",           "tria",           kButton,      0, true,  false, 12}},
    {DesktopPlace,   "DesktopPlace",   "Desktop",        {646, 266, 396, 300}, true,  159,  1, true,  true,  true,  false,  16, true,
        {"Desktop",        "desktop",        kButton,      0, true,  false, 13}},
    {Sudoku,         "Sudoku",         "Sudoku",         {420, 120, 296, 368}, false, 128,  1, true,  true,  false, false,   0, false,
        {"Sudoku",         "sudoku",         kButton,     -1, true,  false, 14}},
    {DownloadFolder, "DownloadFolder", "Download",       {775, 123, 396, 300}, true,  159,  1, true,  true,  true,  false, 349, true,
        {"Dowlnoad",       "download",       kButton,      0, false, false, 16}},
    {Launcher,       "Launcher",       "Windows",        {460, 200, 396, 227}, false, 159,  1, true,  false, false, false,   0, false,
        {"Windows",        "windows",        kButton,      0, true,  false, 17}},
    {Calculator,     "Calculator",     "Calculator",     {500, 170, 396, 330}, false, 159,  1, true,  true,  false, false,   0, false,
        {"Calculator",     "calculator",     kButton,      0, true,  false, 18}},
    {ShutDown,       "ShutDown",       nullptr,          {442, 362, 396, 300}, false,   0,  1, false, false, false, true,    0, false,
        {nullptr,          nullptr,          0,            0, false, false,  0}},
    {Home,           "Home",           "Home",           { 48,  73, 396, 300}, true,  159,  1, true,  true,  true,  false,  16, true,
        {"Home",           "home",           kButton,      0, true,  true,  10}},
    {Help,           "Help",           "Help",           {540, 140, 396, 300}, false, 159,  1, true,  true,  true,  false,   0, false,
        {"Help",           "help",           kButton,      0, true,  false,  9}},
    {Album,          "Album",          "Album",          {244, 112, 792, 600}, false, 379, -1, true,  true,  false, false,   0, false,
        {"Album",          "album",          kButton,      0, true,  false, 11}},
    {Preferences,    "Preferences",    "Preferences",    {300, 100, 396, 300}, false, 159,  1, true,  true,  false, false,   0, false,
        {"Preferences",    "preferences",    kButton,      0, true,  false, 20}},
    {Administration, "Administration", "Administration", {340, 130, 396, 300}, false, 159,  1, true,  true,  true,  false,   0, false,
        {"Administration", "administration", kButton,      0, true,  false, 21}},
    {VideoFolder,    "VideoFolder",    "Video",          { 85, 229, 396, 300}, true,  159,  1, true,  true,  true,  false, 357, true,
        {"Video",          "video",          kButton,      0, true,  false,  1}},
    {ImagesFolder,   "ImagesFolder",   "Images",         {775,  47, 396, 300}, true,  159,  1, true,  true,  true,  false, 357, true,
        {"Images",         "images",         kButton,      0, true,  false,  2}},
    {DocumentsFolder,"DocumentsFolder","Documents",      {715, 137, 396, 300}, true,  159,  1, true,  true,  true,  false, 349, true,
        {"Documents",      "documents",      kButton,      0, true,  false,  3}},
    {ComputerFolder, "ComputerFolder", "Computer",       {595,  95, 396, 300}, true,  159,  1, true,  true,  true,  false, 357, true,
        {"Computer",       "computer",       kButton,      0, true,  false,  6}},
    {CdDvd,          "CdDvd",          "CD/DVD",         {775,  30, 396, 300}, true,  159,  1, true,  true,  false, false,  16, false,
        {"CD/DVD",         "cddvd",          kButton,      0, true,  false,  8}},
    {Trash,          "Trash",          "Trash",          {760,  79, 396, 300}, true,  159,  1, true,  true,  true,  false,  77, true,
        {"Trash",          "trash",          kButton,      0, true,  false,  7}},
    {MusicFolder,    "MusicFolder",    "Music",          {166, 147, 396, 300}, true,  159,  1, true,  true,  true,  false, 357, true,
        {"Music",          "music",          kButton,      0, true,  false,  4}},
    {WebFolder,      "WebFolder",      "Web",            {643,  45, 396, 300}, true,  159,  1, true,  true,  true,  false, 357, true,
        {"Web",            "web",            kButton,      0, true,  false,  5}},
    {Browser,        "Browser",        "Web",            {242, 100, 796, 600}, true,  386,  1, true,  true,  false, false,  16, false,
        {"WebBrowser",     "browser",        kWideButton,  0, true,  false, 15}},
    {Pacman,         "Pacman",         "Pacman",         {454, 100, 371, 600}, false, 150,  1, true,  true,  false, false,  53, false,
        {"Pacman",         "pacman",         kWideButton,  0, true,  false, 22}},
    {Paint,          "Paint",          "Paint",          {240, 100, 800, 600}, false, 319,  1, true,  true,  true,  false, 749, false,
        {"Paint",          "paint",          kButton,      0, false, false, 23}},
}};
// clang-format on

constexpr bool inWindowIdOrder()
{
    for (int i = 0; i < kFramedWindowCount; ++i)
        if (static_cast<int>(kCatalog[static_cast<std::size_t>(i)].id) != i)
            return false;
    return true;
}
} // namespace

const WindowRow& windowRow(WindowId id)
{
    static_assert(inWindowIdOrder(), "one row per window, in WindowId order");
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

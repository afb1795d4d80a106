/*
 * Holds the fixed content of the top panel's menus and their submenus as one array of tables,
 * which menuTable hands out by reference. A MenuWindow takes its rows, its place and what each
 * entry does from its table. The submenus' places follow from the Applications table: x is 154,
 * the width of a menu, and y is 23 plus 48 for each entry above the one that opens the submenu.
 * Games, entry 1, stands at 71; Office, entry 4, at 23 + 4 * 48 = 215. Reordering the Applications
 * entries means moving these places too.
 */
#include "MenuTables.h"

#include "data/artwork/ArtPaths.h"

#include <array>

namespace {
using enum WindowId;
using enum ShownAt;
using enum Showing;
using enum IconHover;
using Office = platform::OfficeProgram;

// clang-format off
const std::array<MenuTable, kMenuCount> kMenus = {{
    {.id = MenuId::System, .name = "SystemMenu", .caption = "System",
     .place = {152, 23}, .title = MenuId::System,
     .level = MenuLevel::TopPanel, .entries = {
        {.caption = "Preferences", .icon = art::kMenuPreferences, .target = Preferences,
         .shownAt = CascadeNoWrap, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Administration", .icon = art::kMenuAdministration, .target = Administration,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Help", .icon = art::kMenuHelp, .target = Help,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Close session", .icon = art::kMenuCloseSession, .target = ShutDown,
         .shownAt = OwnPlace, .shows = WithFade, .iconHover = Highlights},
    }},
    {.id = MenuId::Places, .name = "PlacesMenu", .caption = "Places",
     .place = {105, 23}, .title = MenuId::Places,
     .level = MenuLevel::TopPanel, .entries = {
        {.caption = "Home", .icon = art::kMenuHome, .target = Home,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Desktop", .icon = art::kMenuDesktop, .target = DesktopPlace,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Video", .icon = art::kMenuVideo, .target = VideoFolder,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Images", .icon = art::kMenuImages, .target = ImagesFolder,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Documents", .icon = art::kMenuDocuments, .target = DocumentsFolder,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Computer", .icon = art::kMenuComputer, .target = ComputerFolder,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
    }},
    {.id = MenuId::Applications, .name = "ApplicationsMenu", .caption = "Applications",
     .place = {0, 23}, .title = MenuId::Applications,
     .level = MenuLevel::TopPanel, .entries = {
        {.caption = "Accessories", .icon = art::kMenuAccessories, .target = MenuId::Accessories,
         .shownAt = OwnPlace, .shows = Plainly, .iconHover = Highlights},
        {.caption = "Games", .icon = art::kMenuGames, .target = MenuId::Games,
         .shownAt = OwnPlace, .shows = Plainly, .iconHover = Highlights},
        {.caption = "Graphics", .icon = art::kMenuGraphics, .target = MenuId::Graphics,
         .shownAt = OwnPlace, .shows = Plainly, .iconHover = Highlights},
        {.caption = "Internet", .icon = art::kMenuInternet, .target = Browser,
         .shownAt = Cascade, .shows = Plainly, .iconHover = Still},
        {.caption = "Office", .icon = art::kMenuOffice, .target = MenuId::Office,
         .shownAt = OwnPlace, .shows = Plainly, .iconHover = Highlights},
        {.caption = "Programs", .icon = art::kMenuComputer, .target = InstalledPrograms{},
         .shownAt = OwnPlace, .shows = Plainly, .iconHover = Highlights},
    }},
    {.id = MenuId::Accessories, .name = "AccessoriesMenu", .caption = "Accessories",
     .place = {154, 23}, .title = MenuId::Applications,
     .level = MenuLevel::Submenu, .entries = {
        {.caption = "Memo", .icon = art::kMenuMemo, .target = Memo,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Calcolatrice", .icon = art::kMenuCalculator, .target = Calculator,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Windows", .icon = art::kMenuWindows, .target = Launcher,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
    }},
    {.id = MenuId::Games, .name = "GamesMenu", .caption = "Games",
     .place = {154, 71}, .title = MenuId::Applications,
     .level = MenuLevel::Submenu, .entries = {
        {.caption = "Sudoku", .icon = art::kMenuSudoku, .target = Sudoku,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Tria", .icon = art::kMenuTria, .target = Tria,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Pacman", .icon = art::kMenuPacman, .target = Pacman,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
    }},
    {.id = MenuId::Graphics, .name = "GraphicsMenu", .caption = "Graphics",
     .place = {154, 119}, .title = MenuId::Applications,
     .level = MenuLevel::Submenu, .entries = {
        {.caption = "Album", .icon = art::kMenuAlbum, .target = Album,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Paint", .icon = art::kMenuPaint, .target = Paint,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
    }},
    {.id = MenuId::Office, .name = "OfficeMenu", .caption = "Office",
     .place = {154, 215}, .title = MenuId::Applications,
     .level = MenuLevel::Submenu, .entries = {
        {.caption = "Word", .icon = art::kMenuWord, .target = Office::WordProcessor,
         .shownAt = OwnPlace, .shows = Plainly, .iconHover = Highlights},
        {.caption = "Excel", .icon = art::kMenuExcel, .target = Office::Spreadsheet,
         .shownAt = OwnPlace, .shows = Plainly, .iconHover = Highlights},
        {.caption = "Powerpoint", .icon = art::kMenuPowerpoint, .target = Office::Presentation,
         .shownAt = OwnPlace, .shows = Plainly, .iconHover = Highlights},
    }},
}};
// clang-format on
} // namespace

// The tables contain vectors and are built during static initialization, so no other file's static
// initializer may call this. A submenu's title is also the menu that Left and Escape return to,
// and that menu finds the entry to highlight by its target: a submenu needs an entry there with
// its own id as target. MenuWindow reads shownAt and shows for window targets alone; for submenus
// and office programs they have no effect. Captions count across menus, since menuFont measures
// them all: one long caption can shrink the font everywhere.
const MenuTable& menuTable(MenuId id)
{
    // The id serves as the index, so the tables must stand in the order of the MenuId values.
    // std::array's operator[] makes no range check: the id must be below kMenuCount. menuFont's
    // measuring walks every index from 0 to kMenuCount - 1 through here, so each needs its table.
    // The assertion tells of a table out of order, but only in builds that keep Q_ASSERT.
    const MenuTable& table = kMenus[static_cast<std::size_t>(id)];
    Q_ASSERT(table.id == id);
    // MenuWindow stores this reference, not a copy; it holds because the array lives as long as
    // the program's statics.
    return table;
}

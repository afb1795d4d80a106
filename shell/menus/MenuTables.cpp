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
    {.id = MenuId::System, .name = "SystemMenu", .place = {152, 23}, .title = MenuId::System,
     .level = MenuLevel::TopPanel, .entries = {
        {.caption = "Preferences", .icon = art::MenuPreferences, .target = Preferences,
         .shownAt = CascadeNoWrap, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Administration", .icon = art::MenuAdministration, .target = Administration,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Help", .icon = art::MenuHelp, .target = Help,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Close session", .icon = art::MenuCloseSession, .target = ShutDown,
         .shownAt = OwnPlace, .shows = WithFade, .iconHover = Highlights},
    }},
    {.id = MenuId::Places, .name = "PlacesMenu", .place = {105, 23}, .title = MenuId::Places,
     .level = MenuLevel::TopPanel, .entries = {
        {.caption = "Home", .icon = art::MenuHome, .target = Home,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Desktop", .icon = art::MenuDesktop, .target = DesktopPlace,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Video", .icon = art::MenuVideo, .target = VideoFolder,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Images", .icon = art::MenuImages, .target = ImagesFolder,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Documents", .icon = art::MenuDocuments, .target = DocumentsFolder,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Computer", .icon = art::MenuComputer, .target = ComputerFolder,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
    }},
    {.id = MenuId::Applications, .name = "ApplicationsMenu", .place = {0, 23}, .title = MenuId::Applications,
     .level = MenuLevel::TopPanel, .entries = {
        {.caption = "Accessories", .icon = art::MenuAccessories, .target = MenuId::Accessories,
         .shownAt = OwnPlace, .shows = Plainly, .iconHover = Highlights},
        {.caption = "Games", .icon = art::MenuGames, .target = MenuId::Games,
         .shownAt = OwnPlace, .shows = Plainly, .iconHover = Highlights},
        {.caption = "Graphics", .icon = art::MenuGraphics, .target = MenuId::Graphics,
         .shownAt = OwnPlace, .shows = Plainly, .iconHover = Highlights},
        {.caption = "Internet", .icon = art::MenuInternet, .target = Browser,
         .shownAt = Cascade, .shows = Plainly, .iconHover = Still},
        {.caption = "Office", .icon = art::MenuOffice, .target = MenuId::Office,
         .shownAt = OwnPlace, .shows = Plainly, .iconHover = Highlights},
    }},
    {.id = MenuId::Accessories, .name = "AccessoriesMenu", .place = {154, 23}, .title = MenuId::Applications,
     .level = MenuLevel::Submenu, .entries = {
        {.caption = "Memo", .icon = art::MenuMemo, .target = Memo,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Calcolatrice", .icon = art::MenuCalculator, .target = Calculator,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Windows", .icon = art::MenuWindows, .target = Launcher,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
    }},
    {.id = MenuId::Games, .name = "GamesMenu", .place = {154, 71}, .title = MenuId::Applications,
     .level = MenuLevel::Submenu, .entries = {
        {.caption = "Sudoku", .icon = art::MenuSudoku, .target = Sudoku,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Tria", .icon = art::MenuTria, .target = Tria,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Pacman", .icon = art::MenuPacman, .target = Pacman,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
    }},
    {.id = MenuId::Graphics, .name = "GraphicsMenu", .place = {154, 119}, .title = MenuId::Applications,
     .level = MenuLevel::Submenu, .entries = {
        {.caption = "Album", .icon = art::MenuAlbum, .target = Album,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
        {.caption = "Paint", .icon = art::MenuPaint, .target = Paint,
         .shownAt = Cascade, .shows = WithFade, .iconHover = Highlights},
    }},
    {.id = MenuId::Office, .name = "OfficeMenu", .place = {154, 215}, .title = MenuId::Applications,
     .level = MenuLevel::Submenu, .entries = {
        {.caption = "Word", .icon = art::MenuWord, .target = Office::WordProcessor,
         .shownAt = OwnPlace, .shows = Plainly, .iconHover = Highlights},
        {.caption = "Excel", .icon = art::MenuExcel, .target = Office::Spreadsheet,
         .shownAt = OwnPlace, .shows = Plainly, .iconHover = Highlights},
        {.caption = "Powerpoint", .icon = art::MenuPowerpoint, .target = Office::Presentation,
         .shownAt = OwnPlace, .shows = Plainly, .iconHover = Highlights},
    }},
}};
// clang-format on
} // namespace

const MenuTable& menuTable(MenuId id)
{
    const MenuTable& table = kMenus[static_cast<std::size_t>(id)];
    Q_ASSERT(table.id == id);
    return table;
}

#include "MenuTables.h"

#include <array>

namespace {
using enum WindowId;
using enum Placement;
using Office = platform::OfficeProgram;

// clang-format off
const std::array<MenuTable, kMenuCount> kMenus = {{
    {MenuId::System, "SystemMenu", {152, 23}, MenuId::System, false, {
        {"Preferences",    "preferences",    Preferences,     CascadeNoWrap, true, true},
        {"Administration", "administration", Administration,  Cascade,       true, true},
        {"Help",           "help",           Help,            Cascade,       true, true},
        {"Close session",  "close-session",  ShutDown,        None,          true, true},
    }},
    {MenuId::Places, "PlacesMenu", {105, 23}, MenuId::Places, false, {
        {"Home",      "home",      Home,            Cascade, true, true},
        {"Desktop",   "desktop",   DesktopPlace,    Cascade, true, true},
        {"Video",     "video",     VideoFolder,     Cascade, true, true},
        {"Images",    "images",    ImagesFolder,    Cascade, true, true},
        {"Documents", "documents", DocumentsFolder, Cascade, true, true},
        {"Computer",  "computer",  ComputerFolder,  Cascade, true, true},
    }},
    {MenuId::Applications, "ApplicationsMenu", {0, 23}, MenuId::Applications, false, {
        {"Accessories", "accessories", MenuId::Accessories, None,    false, true},
        {"Games",       "games",       MenuId::Games,       None,    false, true},
        {"Graphics",    "graphics",    MenuId::Graphics,    None,    false, true},
        {"Internet",    "internet",    Browser,             Cascade, false, false},
        {"Office",      "office",      MenuId::Office,      None,    false, true},
    }},
    {MenuId::Accessories, "AccessoriesMenu", {154, 23}, MenuId::Applications, true, {
        {"Memo",         "memo",       Memo,       Cascade, true, true},
        {"Calcolatrice", "calculator", Calculator, Cascade, true, true},
        {"Windows",      "windows",    Launcher,   Cascade, true, true},
    }},
    {MenuId::Games, "GamesMenu", {154, 71}, MenuId::Applications, true, {
        {"Sudoku", "sudoku", Sudoku, Cascade, true, true},
        {"Tria",   "tria",   Tria,   Cascade, true, true},
        {"Pacman", "pacman", Pacman, Cascade, true, true},
    }},
    {MenuId::Graphics, "GraphicsMenu", {154, 119}, MenuId::Applications, true, {
        {"Album", "album", Album, Cascade, true, true},
        {"Paint", "paint", Paint, Cascade, true, true},
    }},
    {MenuId::Office, "OfficeMenu", {154, 215}, MenuId::Applications, true, {
        {"Word",       "word",       Office::WordProcessor, None, false, true},
        {"Excel",      "excel",      Office::Spreadsheet,   None, false, true},
        {"Powerpoint", "powerpoint", Office::Presentation,  None, false, true},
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

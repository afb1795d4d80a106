// What every menu holds: its place, its entries and what each entry does.
#include "Menus.h"


namespace {
using A = MenuAction;
using P = Placement;

// clang-format off
const MenuSpec SYSTEM = {27, {152, 23}, 6, false, {
    {"Preferences",    "preferences",   A::ShowWindow,   13, P::CascadeNoWrap, true},
    {"Administration", "administration", A::ShowWindow,  14, P::Cascade, true},
    {"Help",           "help",          A::ShowWindow,   11, P::Cascade, true},
    {"Close session",  "close-session",  A::CloseSession,  9, P::None,    true},
}};
const MenuSpec PLACES = {28, {105, 23}, 5, false, {
    {"Home",      "home",      A::ShowWindow, 10, P::Cascade, true},
    {"Desktop",   "desktop",   A::ShowWindow,  4, P::Cascade, true},
    {"Video",     "video",     A::ShowWindow, 15, P::Cascade, true},
    {"Images",    "images",    A::ShowWindow, 16, P::Cascade, true},
    {"Documents", "documents", A::ShowWindow, 17, P::Cascade, true},
    {"Computer",  "computer",  A::ShowWindow, 18, P::Cascade, true},
}};
const MenuSpec APPLICATIONS = {29, {0, 23}, 4, false, {
    {"Accessories", "accessories", A::Submenu,  31, P::None,    false},
    {"Games",       "games",       A::Submenu,  32, P::None,    false},
    {"Graphics",    "graphics",    A::Submenu,  33, P::None,    false},
    {"Internet",    "internet",    A::Internet, 23, P::Cascade, false},
    {"Office",      "office",      A::Submenu,  34, P::None,    false},
}};
const MenuSpec ACCESSORIES = {31, {154, 23}, 4, true, {
    {"Memo",         "memo",       A::ShowWindow, 2, P::Cascade, true},
    {"Calcolatrice", "calculator", A::ShowWindow, 8, P::Cascade, true},
    {"Windows",      "windows",    A::ShowWindow, 7, P::Cascade, true},
}};
const MenuSpec GAMES = {32, {154, 71}, 4, true, {
    {"Sudoku", "sudoku", A::ShowWindow,  5, P::Cascade, true},
    {"Tria",   "tria",   A::ShowWindow,  3, P::Cascade, true},
    {"Pacman", "pacman", A::ShowWindow, 24, P::Cascade, true},
}};
const MenuSpec GRAPHICS = {33, {154, 119}, 4, true, {
    {"Album", "album", A::ShowWindow, 12, P::Cascade, true},
    {"Paint", "paint", A::ShowWindow, 25, P::Cascade, true},
}};
const MenuSpec OFFICE = {34, {154, 215}, 4, true, {
    {"Word",       "word",       A::Office, 0, P::None, false},
    {"Excel",      "excel",      A::Office, 1, P::None, false},
    {"Powerpoint", "powerpoint", A::Office, 2, P::None, false},
}};
// clang-format on
} // namespace

TForm27::TForm27() : MenuWindow(SYSTEM) {}
TForm28::TForm28() : MenuWindow(PLACES) {}
TForm29::TForm29() : MenuWindow(APPLICATIONS) {}
TForm31::TForm31() : MenuWindow(ACCESSORIES) {}
TForm32::TForm32() : MenuWindow(GAMES) {}
TForm33::TForm33() : MenuWindow(GRAPHICS) {}
TForm34::TForm34() : MenuWindow(OFFICE) {}

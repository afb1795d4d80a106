/*
 * Keeps one constant row for each framed window, forms 2 to 25, and looks rows up by form number.
 * A row fixes what differs between the windows: title, place and size, the strips they have, and
 * what minimize, enlarge and Help do. The look-up goes by position, so the rows must stay in form
 * order without gaps. A new form needs the array size, the range check and the table changed
 * together. Callers get a reference into the table, which they may keep for the whole run.
 */
#include "FrameFamily.h"

#include <array>
#include <stdexcept>

namespace {
// clang-format off
const std::array<FrameSpec, 24> FAMILY = {{
//  form  title            left top   W    H    enl.   btn before title dx  tool  stat  white centr help showsHelp
    { 2, "Memo",          {340, 130, 396, 300}, false,  1, false, 159, 1, true,  false, false, false,   0, false},
    { 3, "Tria",          {380, 160, 396, 299}, false,  8, false, 159, 1, true,  true,  false, false,   0, false},
    { 4, "Desktop",       {646, 266, 396, 300}, true,  11, false, 159, 1, true,  true,  true,  false,  16, true },
    { 5, "Sudoku",        {420, 120, 296, 368}, false,  4, false, 128, 1, true,  true,  false, false,   0, false},
    { 6, "Download",      {775, 123, 396, 300}, true,  17, false, 159, 1, true,  true,  true,  false, 349, true },
    { 7, "Windows",       {460, 200, 396, 227}, false,  3, false, 159, 1, true,  false, false, false,   0, false},
    { 8, "Calculator",    {500, 170, 396, 330}, false,  2, false, 159, 1, true,  true,  false, false,   0, false},
    { 9, nullptr,         {442, 362, 396, 300}, false,  0, false,   0, 1, false, false, false, true,    0, false},
    {10, "Home",          { 48,  73, 396, 300}, true,   6, true,  159, 1, true,  true,  true,  false,  16, true },
    {11, "Help",          {540, 140, 396, 300}, false, 16, false, 159, 1, true,  true,  true,  false,   0, false},
    {12, "Album",         {244, 112, 792, 600}, false,  5, false, 379,-1, true,  true,  false, false,   0, false},
    {13, "Preferences",   {300, 100, 396, 300}, false, 14, false, 159, 1, true,  true,  false, false,   0, false},
    {14, "Administration",{340, 130, 396, 300}, false, 15, false, 159, 1, true,  true,  true,  false,   0, false},
    {15, "Video",         { 85, 229, 396, 300}, true,   9, false, 159, 1, true,  true,  true,  false, 357, true },
    {16, "Images",        {775,  47, 396, 300}, true,  10, false, 159, 1, true,  true,  true,  false, 357, true },
    {17, "Documents",     {715, 137, 396, 300}, true,  12, false, 159, 1, true,  true,  true,  false, 349, true },
    {18, "Computer",      {595,  95, 396, 300}, true,   7, false, 159, 1, true,  true,  true,  false, 357, true },
    {19, "CD/DVD",        {775,  30, 396, 300}, true,  13, false, 159, 1, true,  true,  false, false,  16, false},
    {20, "Trash",         {760,  79, 396, 300}, true,  18, false, 159, 1, true,  true,  true,  false,  77, true },
    {21, "Music",         {166, 147, 396, 300}, true,  19, false, 159, 1, true,  true,  true,  false, 357, true },
    {22, "Web",           {643,  45, 396, 300}, true,  20, false, 159, 1, true,  true,  true,  false, 357, true },
    {23, "Web",           {242, 100, 796, 600}, true,  21, false, 386, 1, true,  true,  false, false,   0, false},
    {24, "Pacman",        {454, 100, 371, 600}, false, 22, false, 150, 1, true,  true,  false, false,  53, false},
    {25, "Paint",         {240, 100, 800, 600}, false, 23, false, 319, 1, true,  true,  true,  false, 749, false},
}};
// clang-format on
} // namespace

// Form 9 has a null title and taskbar button 0, so a caller must test the title before making text
// of it and must not use 0 as a button number.
const FrameSpec& frameSpec(int form)
{
    // Checked before the subtraction: form 1 would give -1, which the cast turns into a huge
    // index, and operator[] does not check its range.
    if (form < 2 || form > 25)
        throw std::out_of_range("no framed window TForm" + std::to_string(form));
    // Form 2 sits at index 0, so form 12 reads index 10 and form 25 reads the last one, 23.
    return FAMILY[static_cast<std::size_t>(form - 2)];
}

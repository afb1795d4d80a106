#pragma once
// Pictograms for the menu entries and taskbar buttons, each drawn in a 48 x 48
// design box. `px` is one device pixel in design units: at taskbar size
// (16 pixels, px = 3) the pictograms leave out details too fine to show.
#include <QPainter>
#include <string_view>

namespace motif {

using Motif = void (*)(QPainter& p, qreal px);

// The pictogram named `name` (a menu entry, a taskbar button or a place such
// as "download" or "trash"); nullptr when there is none of that name.
Motif named(std::string_view name);

inline bool tiny(qreal px)
{
    return px > 1.5;
}

// Places and things.
void house(QPainter& p, qreal px);
void monitor(QPainter& p, qreal px);
void desktop(QPainter& p, qreal px);
void clapper(QPainter& p, qreal px);
void pictures(QPainter& p, qreal px);
void documents(QPainter& p, qreal px);
void download(QPainter& p, qreal px);
void bin(QPainter& p, qreal px);
void notes(QPainter& p, qreal px);
void globe(QPainter& p, qreal px);
void webPage(QPainter& p, qreal px);
void disc(QPainter& p, qreal px);
void sliders(QPainter& p, qreal px);
void shield(QPainter& p, qreal px);
void help(QPainter& p, qreal px);
void power(QPainter& p, qreal px);

// Programs and program groups.
void toolbox(QPainter& p, qreal px);
void gamepad(QPainter& p, qreal px);
void artistPalette(QPainter& p, qreal px);
void briefcase(QPainter& p, qreal px);
void notepad(QPainter& p, qreal px);
void calculator(QPainter& p, qreal px);
void launcher(QPainter& p, qreal px);
void sudoku(QPainter& p, qreal px);
void tria(QPainter& p, qreal px);
void pacman(QPainter& p, qreal px);
void album(QPainter& p, qreal px);
void brush(QPainter& p, qreal px);
void word(QPainter& p, qreal px);
void sheet(QPainter& p, qreal px);
void slides(QPainter& p, qreal px);

} // namespace motif

#pragma once
// The few colours the desktop names, in one place.
#include <QColor>
#include <QFont>
#include <QPalette>

class QPainter;
class QRect;

namespace theme {
QColor menuBar();       // toolbar and status strips
QColor menuHighlight(); // highlighted menu titles and entries
QColor btnShadow();     // the desktop panels of the bottom panel
inline QColor linkHover()
{
    return QColor(0, 128, 0);
} // link labels under the pointer
// The status strips' "< Prev" and "Next >" stand 40 pixels apart: a font small
// enough to keep them from touching.
QFont pagingFont(QFont base);

// The mark of the control that has the keyboard focus: a dotted frame in the
// highlight colour, drawn on `rect` (its pen's width centred on the rect's edge).
constexpr int kFocusMarkWidth = 2;
void drawFocusMark(QPainter& painter, const QRect& rect);
} // namespace theme

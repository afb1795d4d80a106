#pragma once
// The few colours the desktop names, in one place.
#include <QColor>
#include <QPalette>

namespace theme {
QColor menuBar();       // toolbar and status strips
QColor menuHighlight(); // highlighted menu titles and entries
QColor btnShadow();     // the desktop panels of the bottom panel
inline QColor linkHover() { return QColor(0, 128, 0); } // link labels under the pointer
} // namespace theme

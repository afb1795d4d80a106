#include "Theme.h"

#include <QApplication>

namespace theme {
QColor menuBar()
{
    return QColor(0xEC, 0xEE, 0xF1);
}

QColor menuHighlight()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

QColor btnShadow()
{
    return QColor(0x7A, 0x82, 0x8C);
}
} // namespace theme

/*
 * Supplies shared colours, a small font and the focus frame. The highlight is read from the
 * application's palette at each call, so it follows palette changes.
 */
#include "Theme.h"

#include <QApplication>
#include <QPainter>

namespace theme {
QColor menuBar()
{
    return QColor(0xEC, 0xEE, 0xF1);
}

QColor menuHighlight()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

QFont pagingFont(QFont base)
{
    constexpr int kPixels = 11;
    base.setPixelSize(kPixels);
    return base;
}

void drawFocusMark(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setPen(QPen(menuHighlight(), kFocusMarkWidth, Qt::DotLine));
    // With a brush left set by the caller, drawRect would fill the control.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.restore();
}

QColor btnShadow()
{
    return QColor(0x7A, 0x82, 0x8C);
}
} // namespace theme

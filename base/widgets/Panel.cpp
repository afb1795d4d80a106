/*
 * Fills itself with one colour through its palette and turns a left-button release inside its
 * bounds into a click.
 */
#include "Panel.h"

#include <QMouseEvent>

Panel::Panel(const QColor& color, QWidget* parent) : QFrame(parent)
{
    // Without this a child widget leaves its palette's Window colour unpainted.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void Panel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

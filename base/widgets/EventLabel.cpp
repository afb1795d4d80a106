/*
 * Turns a label's mouse events into signals with positions inside the label, and colours it
 * through its palette. LinkLabel builds its hover colour on the enter and leave signals.
 */
#include "EventLabel.h"

#include "Theme.h"

#include <QMouseEvent>

EventLabel::EventLabel(QWidget* parent) : QLabel(parent) {}

void EventLabel::setHighlighted(bool on)
{
    setBackgroundColor(on ? theme::menuHighlight() : QColor());
    setFontColor(on ? Qt::white : Qt::black);
}

void EventLabel::setFontColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void EventLabel::setBackgroundColor(const QColor& color)
{
    // An invalid colour, as setHighlighted(false) passes, switches the fill off and leaves the
    // palette's old colour unused.
    setAutoFillBackground(color.isValid());
    if (color.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, color);
        setPalette(p);
    }
}

void EventLabel::mousePressEvent(QMouseEvent* e)
{
    pressedInside_ = true;
    const QPoint p = e->position().toPoint();
    emit mouseDown(e->button(), p.x(), p.y());
}

void EventLabel::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    emit mouseMove(p.x(), p.y());
}

void EventLabel::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // Decided before the flag is cleared and before mouseUp runs its handlers; a left release
    // after dragging off the label is no click.
    const bool click = pressedInside_ && rect().contains(p) && e->button() == Qt::LeftButton;
    pressedInside_ = false;
    emit mouseUp(e->button(), p.x(), p.y());
    if (click)
        emit clicked();
}

void EventLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    pressedInside_ = true;
    emit doubleClicked();
    // The base handling calls mousePressEvent, so mouseDown follows doubleClicked, and the second
    // release then emits clicked again.
    QLabel::mouseDoubleClickEvent(e);
}

void EventLabel::enterEvent(QEnterEvent*)
{
    emit mouseEntered();
}

void EventLabel::leaveEvent(QEvent*)
{
    emit mouseLeft();
}

LinkLabel::LinkLabel(const QString& caption, QWidget* parent) : EventLabel(parent)
{
    setText(caption);
    setAlignment(Qt::AlignCenter);
    connect(this, &EventLabel::mouseEntered, this, [this] { setFontColor(theme::linkHover()); });
    connect(this, &EventLabel::mouseLeft, this, [this] { setFontColor(Qt::black); });
}

/*
 * Turns Qt's pointer and key events on a label into signals, and keeps the state that assistive
 * tools are told about. Mouse handlers emit the raw signals and derive a click from a press and
 * the release after it, while Space and Enter go through press(), which can end in the same
 * clicked(). Changes of the checked state, and of a menu item's highlight, are stored first and
 * then reported, so a tool that asks back reads the new value.
 */
#include "EventLabel.h"

#include "Theme.h"

#include <QAccessible>

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

EventLabel::EventLabel(QWidget* parent) : QLabel(parent) {}

void EventLabel::makeControl(const ControlTraits& traits)
{
    role_ = traits.role;
    reach_ = traits.reach;
    press_ = traits.press;
    opensMenu_ = traits.opensMenu;
    setAccessibleName(traits.name);
    // By Tab only: a click on a control leaves the focus where it was, as before.
    setFocusPolicy(reach_ == Reach::TabStop ? Qt::TabFocus : Qt::NoFocus);
}

void EventLabel::setChecked(bool checked)
{
    if (checked_ == checked)
        return;
    checked_ = checked;
    // These flags name which states changed, not their new values. Both are set because checked_
    // stands for a check as well as a selection.
    QAccessible::State changed;
    changed.checked = changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void EventLabel::announceFocus()
{
    QAccessibleEvent event(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// A mouse click never emits activated(), but a key press may emit both signals, so a handler bound
// to both would run twice.
void EventLabel::press()
{
    emit activated();
    if (press_ == Press::Clicks)
        emit clicked();
}

bool EventLabel::reactsToPointer() const
{
    // Moves, enter and leave don't count, so a LinkLabel's own hover connections don't make it
    // reactive.
    for (const QMetaMethod& signal :
         {QMetaMethod::fromSignal(&EventLabel::mouseDown), QMetaMethod::fromSignal(&EventLabel::mouseUp),
          QMetaMethod::fromSignal(&EventLabel::clicked), QMetaMethod::fromSignal(&EventLabel::doubleClicked),
          QMetaMethod::fromSignal(&EventLabel::activated)})
        if (isSignalConnected(signal))
            return true;
    return false;
}

void EventLabel::keyPressEvent(QKeyEvent* e)
{
    const bool pressKey = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (reach_ == Reach::TabStop && pressKey && e->modifiers() == Qt::NoModifier) {
        press();
        return;
    }
    QLabel::keyPressEvent(e);
}

void EventLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    paintFocusMark();
}

void EventLabel::paintFocusMark()
{
    // A menu item's highlight shows where the keys are.
    if (!hasFocus() || role_ == ControlRole::MenuItem)
        return;
    QPainter p(this);
    theme::drawFocusMark(p, rect().adjusted(1, 1, -theme::kFocusMarkWidth, -theme::kFocusMarkWidth));
}

void EventLabel::setHighlighted(bool on)
{
    // The colours are set even when the state stays the same, which undoes a colour set in
    // between; only the notice is skipped.
    setBackgroundColor(on ? theme::menuHighlight() : QColor());
    setFontColor(on ? Qt::white : Qt::black);
    if (highlighted_ == on)
        return;
    highlighted_ = on;
    if (role_ == ControlRole::MenuItem) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void EventLabel::setFontColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void EventLabel::setBackgroundColor(const QColor& color)
{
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
    // Decided before mouseUp goes out, whose handler could resize the label. In a label 100 wide,
    // a release at x = 99 clicks and one at x = 100 doesn't.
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
    // QWidget's default handling calls mousePressEvent(), so mouseDown follows doubleClicked, and
    // the release then emits a further clicked().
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
    makeControl({.role = ControlRole::Link, .name = caption});
    connect(this, &EventLabel::mouseEntered, this, [this] { setFontColor(theme::linkHover()); });
    connect(this, &EventLabel::mouseLeft, this, [this] { setFontColor(Qt::black); });
}

#include "FocusMarkStyle.h"

#include "Theme.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace {
// The mark inside a control's edge, where the style draws its own focus frame.
QRect markInside(const QRect& rect)
{
    constexpr int kInset = theme::kFocusMarkWidth;
    return rect.adjusted(kInset, kInset, -kInset - 1, -kInset - 1);
}
} // namespace

FocusMarkStyle::FocusMarkStyle() = default; // over the platform's own style

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element == PE_FrameFocusRect) {
        theme::drawFocusMark(*painter, option->rect.adjusted(0, 0, -1, -1));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Push buttons and tool buttons are drawn as without the focus, which styles show
// each in a way of their own, and the mark goes on top.
void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || !button || !(button->state & State_HasFocus)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionButton plain = *button;
    plain.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &plain, painter, widget);
    theme::drawFocusMark(*painter, markInside(button->rect));
}

void FocusMarkStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (control != CC_ToolButton || !tool || !(tool->state & State_HasFocus)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionToolButton plain = *tool;
    plain.state &= ~State_HasFocus;
    QProxyStyle::drawComplexControl(control, &plain, painter, widget);
    theme::drawFocusMark(*painter, markInside(tool->rect));
}

void installFocusMarkStyle()
{
    if (!qobject_cast<FocusMarkStyle*>(QApplication::style()))
        QApplication::setStyle(new FocusMarkStyle); // the application owns it
}

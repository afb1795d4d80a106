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

// Push buttons and tool buttons are drawn as without the focus, which styles show
// each in a way of their own, and the mark goes on top. False when `option` has no
// focus to mark.
template <typename Option, typename Draw>
bool drawnWithMark(const QStyleOption* option, QPainter* painter, Draw draw)
{
    const auto* focused = qstyleoption_cast<const Option*>(option);
    if (!focused || !(focused->state & QStyle::State_HasFocus))
        return false;
    Option plain = *focused;
    plain.state &= ~QStyle::State_HasFocus;
    draw(&plain);
    theme::drawFocusMark(*painter, markInside(focused->rect));
    return true;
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

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const auto base = [&](const QStyleOption* o) { QProxyStyle::drawControl(element, o, painter, widget); };
    if (element != CE_PushButton || !drawnWithMark<QStyleOptionButton>(option, painter, base))
        base(option);
}

void FocusMarkStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    const auto base = [&](const QStyleOptionComplex* o) {
        QProxyStyle::drawComplexControl(control, o, painter, widget);
    };
    if (control != CC_ToolButton || !drawnWithMark<QStyleOptionToolButton>(option, painter, base))
        base(option);
}

void installFocusMarkStyle()
{
    if (!qobject_cast<FocusMarkStyle*>(QApplication::style()))
        QApplication::setStyle(new FocusMarkStyle); // the application owns it
}

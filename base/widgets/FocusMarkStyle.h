#pragma once
// The look of Qt's own controls (push buttons, tool buttons, lists) with the
// desktop's focus mark in place of the style's own: the control that has the
// keyboard focus shows it, however the focus came there. Qt's styles mark the focus
// only after a Tab since the window was shown, so a window that opens on a control
// would show none.
#include <QProxyStyle>

class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT
public:
    FocusMarkStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

// Makes every control of the program draw with FocusMarkStyle; the desktop installs
// it once at start.
void installFocusMarkStyle();

#pragma once
// The Calculator.
#include "base/frame/FramedWindow.h"

class CalculatorWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit CalculatorWindow(DesktopSession& session);
};

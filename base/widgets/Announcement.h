#pragma once
// A result that appears away from the keyboard focus (a calculation's result, the
// computer's move, a folder made, a file saved) is told to assistive tools. Screen
// readers speak a new description of the control that has the focus, as they speak
// a live region's change, so the announcement becomes that control's description
// until the next one. A control that describes itself (Paint's drawing area, say)
// keeps its own, and the window takes the announcement instead.
#include <QString>

class QWidget;

// `window`: the window where the result shows.
void announce(QWidget* window, const QString& text);

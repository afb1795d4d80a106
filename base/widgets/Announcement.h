#pragma once
// A result that appears away from the keyboard focus (a calculation's result, the
// computer's move, a folder made, a file saved) is told to assistive tools. It becomes
// the text of a hidden, read-only notice under the control that has the focus (the
// window when none of its controls has it): the notice's text is inserted and
// selected whole, which screen readers speak as they speak text that appears in the
// focused control. The focused control's own name and description stay as they are,
// so a result is not read again when the focus comes back to it.
#include <QString>

class QWidget;

// `window`: the window where the result shows.
void announce(QWidget* window, const QString& text);

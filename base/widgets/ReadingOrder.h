#pragma once
// Tab in a window of the desktop moves the focus through its controls as they are
// read, row by row from the top, left to right in a row, whatever order they were
// built in.
#include <vector>

class QPoint;
class QWidget;

// Where a control is read from, in its window, when not from its top-left corner:
// a view lying under a window's strips is read where its page starts.
void setReadingPlace(QWidget* control, QPoint inWindow);

// The controls of `window` that Tab stops on, in reading order.
std::vector<QWidget*> controlsInReadingOrder(QWidget* window);

// Gives the focus to the next (or previous) control of `window` in reading order,
// round at the ends; false when the window has no control that Tab stops on.
bool focusInReadingOrder(QWidget* window, bool forward);

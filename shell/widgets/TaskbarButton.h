#pragma once
// A button of the bottom panel's taskbar: a glyph and a caption, and the tag that
// says which taskbar slot it stands in.
#include <QPushButton>

class TaskbarButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    int tag = 0;
};

#pragma once
// TForm9: the shut-down dialog reached through "Close session": shut the computer
// down, restart it, or give the host's desktop back and end.
#include "shell/frame/FramedWindow.h"

class QPushButton;

class TForm9 : public FramedWindow {
public:
    TForm9();

    Picture* Image9;
    QPushButton* Button3; // "Shutdown Computer"
    QPushButton* Button4; // "Restart Computer"
    QPushButton* Button5; // "Return to Windows"
    QPushButton* Button2; // "Cancel"

    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button2Click();
};

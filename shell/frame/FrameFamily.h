#pragma once
// What sets the framed windows apart from each other: one row per window class.
#include <QRect>

struct FrameSpec {
    int form;               // 2 for TForm2, ...
    const char* title;      // null: no title labels (the shut-down dialog)
    QRect design;           // place and size at design time
    bool enlarge;           // the enlarge button enlarges and restores
    int taskbarButton;      // BitBtn number the minimize button adds; 0: none
    bool addsBeforeFade;    // minimize shows the taskbar button before fading out
    int titleLeft;          // left of the white title at design size
    int shadowDx;           // the black shadow's offset from the white title
    bool toolbar;           // has the toolbar strip Panel1
    bool status;            // has the status strip Panel2
    bool white;             // white background
    bool centred;           // centred on the screen whenever shown
    int helpLeft;           // left of the toolbar label "Help"; 0: none
    bool helpShowsHelp;     // "Help" shows the Help window
};

// The row of TForm<form>; form is 2 to 25.
const FrameSpec& frameSpec(int form);

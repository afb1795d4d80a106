#pragma once
// TForm30: the bottom panel: the minimize-all picture, the taskbar with a button per
// minimized window, and the four desktop buttons that switch the wallpaper.
#include <QWidget>

class Panel;
class Picture;
class TaskbarButton;

class TForm30 : public QWidget {
public:
    TForm30();

    Picture* Image5;            // minimize all
    TaskbarButton* BitBtn[24];  // BitBtn1 ... BitBtn23 (index 0 unused)
    Panel* Panel8;              // Desktop 3
    Panel* Panel9;              // Desktop 4
    Panel* Panel10;             // Desktop 1
    Panel* Panel11;             // Desktop 2

    void FormCreate();
    void Image5Click();
    // BitBtn1Click ... BitBtn23Click: brings back the window of button n.
    void BitBtnClick(int n);
    // Panel10Click, Panel11Click, Panel8Click, Panel9Click: Desktop 1 to 4.
    void DesktopPanelClick(int desktop);
};

#pragma once
// TForm26: the top panel, the main window: the program's icon, the menu titles
// "Applications", "Places" and "System", and the clock. Closing it ends the program.
#include <QWidget>

class EventLabel;
class Picture;
class QTimer;
class QWidget;

class TForm26 : public QWidget {
public:
    TForm26();

    Picture* Image6;    // the program's icon
    EventLabel* Label4; // "Applications"
    EventLabel* Label5; // "Places"
    EventLabel* Label6; // "System"
    EventLabel* Label7; // the clock
    QTimer* Timer1;

    void FormCreate();
    void Timer1Timer();
    void FormClick();
    // Label4Click / Label4MouseEnter and the same for Label5 and Label6.
    void openMenu(EventLabel* title);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// Shows or hides the host's desktop-icon window.
void SHOWDESKTOP(bool YESNO);

// The time of day as the user's locale writes it, with seconds, without date or zone.
QString clockText(const QTime& time);

#pragma once
// The 36 windows of the desktop, one instance each, created once at start-up in the
// order of createForms() and never destroyed while the program runs.

class TForm2;  // Memo
class TForm3;  // Tria (noughts and crosses)
class TForm4;  // Desktop window
class TForm5;  // Sudoku
class TForm6;  // Download folder window
class TForm7;  // Windows program launcher
class TForm8;  // Calculator
class TForm9;  // shut-down dialog
class TForm10; // Home window
class TForm11; // Help
class TForm12; // Album
class TForm13; // Preferences (wallpapers)
class TForm14; // Administration
class TForm15; // Video folder window
class TForm16; // Images folder window
class TForm17; // Documents folder window
class TForm18; // Computer folder window
class TForm19; // CD/DVD window
class TForm20; // Trash window
class TForm21; // Music folder window
class TForm22; // Web folder window
class TForm23; // web browser
class TForm24; // Pacman
class TForm25; // Paint
class TForm26; // top panel: menu titles and clock (the main window)
class TForm27; // System menu
class TForm28; // Places menu
class TForm29; // Applications menu
class TForm30; // bottom panel: taskbar and desktop buttons
class TForm31; // Accessories submenu
class TForm32; // Games submenu
class TForm33; // Graphics submenu
class TForm34; // Office submenu
class TForm35; // desktop icon "Computer"
class TForm36; // desktop icon "Home"
class TForm37; // desktop icon "Trash"

extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;
extern TForm6* Form6;
extern TForm7* Form7;
extern TForm8* Form8;
extern TForm9* Form9;
extern TForm10* Form10;
extern TForm11* Form11;
extern TForm12* Form12;
extern TForm13* Form13;
extern TForm14* Form14;
extern TForm15* Form15;
extern TForm16* Form16;
extern TForm17* Form17;
extern TForm18* Form18;
extern TForm19* Form19;
extern TForm20* Form20;
extern TForm21* Form21;
extern TForm22* Form22;
extern TForm23* Form23;
extern TForm24* Form24;
extern TForm25* Form25;
extern TForm26* Form26;
extern TForm27* Form27;
extern TForm28* Form28;
extern TForm29* Form29;
extern TForm30* Form30;
extern TForm31* Form31;
extern TForm32* Form32;
extern TForm33* Form33;
extern TForm34* Form34;
extern TForm35* Form35;
extern TForm36* Form36;
extern TForm37* Form37;

class FramedWindow;
class QWidget;
// The framed window TForm<form> (2 to 25).
FramedWindow* framedWindow(int form);

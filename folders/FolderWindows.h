#pragma once
// The seven folder windows, each over its own root folder.
#include "folders/view/FolderWindow.h"

// TForm6: the Download folder window.
class TForm6 : public FolderWindow { public: TForm6() : FolderWindow(6) {} };
// TForm15: the Video folder window (it lists the Download folder too).
class TForm15 : public FolderWindow { public: TForm15() : FolderWindow(15) {} };
// TForm16: the Images folder window.
class TForm16 : public FolderWindow { public: TForm16() : FolderWindow(16) {} };
// TForm17: the Documents folder window.
class TForm17 : public FolderWindow { public: TForm17() : FolderWindow(17) {} };
// TForm18: the Computer folder window, over any folder of the computer.
class TForm18 : public FolderWindow { public: TForm18() : FolderWindow(18) {} };
// TForm21: the Music folder window.
class TForm21 : public FolderWindow { public: TForm21() : FolderWindow(21) {} };
// TForm22: the Web folder window.
class TForm22 : public FolderWindow { public: TForm22() : FolderWindow(22) {} };

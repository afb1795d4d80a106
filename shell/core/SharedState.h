#pragma once
// The variables through which the windows talk to each other, and the taskbar list.
// They live for the whole run; only WALLPAPERS is ever written back to disk.
#include <QString>

#include <cstdint>

class TaskbarButton;

inline constexpr int TASKBAR_SLOTS = 22;

// The taskbar list: MINIMIZ[0 .. MINIATURE-1] are the buttons shown, oldest first.
// Slot i holds the button whose tag is i and whose left edge is 40 + 75 * i.
extern TaskbarButton* MINIMIZ[TASKBAR_SLOTS];
extern std::int32_t MINIATURE;

// File names (no folder) of the pictures of Desktop 1 to 4, in Immagini/.
extern QString WALLPAPERS[4];

// The file picked with Copy or Cut, for Paste.
extern QString COPIA;     // full path
extern QString NOME_FILE; // bare name
extern bool TAGLIA;       // true when the pick was Cut
extern QString FILEDEST;  // scratch destination: the folder listed last, and so on

// The picture a folder window hands to the Album.
extern QString NOMEFILE;
extern bool OPENFROMFILE;

// Where a menu places the next window it opens (the cascade position).
extern std::int32_t POSWX;
extern std::int32_t POSWY;

// Shows the button in the next free slot. A button already in the list is left
// where it is, and a full list takes no more buttons.
void ADDTOTASKBAR(TaskbarButton* button);
// Hides the button and closes the gap it leaves.
void REMOVEFROMTASKBAR(TaskbarButton* button);

// The folder tree below the working directory.
inline const QString HOME_DIR = QStringLiteral("./Users/User1/Home/");
inline const QString PICTURES_DIR = QStringLiteral("./Users/User1/Home/Immagini/");
inline const QString WALLPAPER_LIST = QStringLiteral("./System/settings/wallpaper.txt");

// Reads the wallpaper list file into WALLPAPERS: line k into entry k - 1; lines past
// the fourth are ignored and missing lines leave their entries as they were.
void readWallpaperList();
// Writes the four entries back, one per line.
void writeWallpaperList();
// "./Users/User1/Home/Immagini/" followed by Desktop k's entry (k = 1 to 4).
QString desktopPicture(int k);

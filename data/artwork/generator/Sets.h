#pragma once
// Each function draws one family of pictures and hands them to the output.
class Output;

void drawFrame(Output& out);       // window frame pieces
void drawMenuIcons(Output& out);   // menu entries and taskbar buttons
void drawPlaces(Output& out);      // desktop icons and the Home window's folders
void drawToolGlyphs(Output& out);  // toolbars, Paint's tools, Album's arrows, panel
void drawProgramIcon(Output& out); // the program's own icon
void drawFileTypes(Output& out);   // ./icone/: file types
void drawPacman(Output& out);      // ./icone/: the game's pieces
void drawScenes(Output& out);      // wallpapers, welcome picture, dialog and help pictures
void drawWallpapers(Output& out);  // the four desktops' pictures and their list
void drawSampleFiles(Output& out); // the user's starting files

#pragma once
// Showing and hiding windows with a fade: the opacity steps through 0..255 with a
// pause after each step, blocking the user-interface thread until it ends. Without
// layered windows on the host the fades do nothing and windows change at once.
#include "platform/WindowEffects.h"

class QWidget;

platform::WindowHandle windowHandle(QWidget* window);

void SETTRANSPARENTFORM(platform::WindowHandle handle, int alpha);
void FADEIN(platform::WindowHandle handle);
void FADEOUT(platform::WindowHandle handle);
// Opacity 0, show, fade in.
void SHOWFADED(QWidget* window);
// Fade out, hide, opacity back to 255 (a hidden window is opaque when shown again).
void HIDEFADED(QWidget* window);

#pragma once
// Showing and hiding windows with a fade: the opacity steps through 0..255 with a
// pause after each step, blocking the user-interface thread until it ends. Without
// layered windows on the host the fades do nothing and windows change at once.
// The host's window effects do the work.
class QWidget;

namespace platform {
class WindowEffects;
}

// 0 (invisible) to 255 (opaque).
void setOpacity(platform::WindowEffects& effects, QWidget* window, int alpha);
void fadeIn(platform::WindowEffects& effects, QWidget* window);
void fadeOut(platform::WindowEffects& effects, QWidget* window);
// Opacity 0, show, fade in.
void showFaded(platform::WindowEffects& effects, QWidget* window);
// Fade out, hide, opacity back to 255 (a hidden window is opaque when shown again).
void hideFaded(platform::WindowEffects& effects, QWidget* window);

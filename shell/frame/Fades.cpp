/*
 * Steps a window's opacity through the host's window effects on the calling thread, and wraps the
 * raw fades with the show, paint and hide steps in the order they need.
 */
#include "Fades.h"

#include "platform/Host.h"

#include <QCoreApplication>
#include <QWidget>

namespace {
constexpr int FADE_PAUSE_MS = 1;

platform::WindowEffects& effects()
{
    return *platform::host().effects;
}
} // namespace

platform::WindowHandle windowHandle(QWidget* window)
{
    // winId() creates the native window if there is none yet, so a handle can be had before the
    // first show.
    return static_cast<platform::WindowHandle>(window->winId());
}

void SETTRANSPARENTFORM(platform::WindowHandle handle, int alpha)
{
    if (effects().layeredWindowsAvailable())
        effects().setOpacity(handle, alpha);
}

void FADEIN(platform::WindowHandle handle)
{
    if (!effects().layeredWindowsAvailable())
        return;
    // Both ends count: 256 steps, hence 256 ms of requested pauses.
    for (int alpha = 0; alpha <= 255; ++alpha) {
        SETTRANSPARENTFORM(handle, alpha);
        effects().pause(FADE_PAUSE_MS);
    }
}

void FADEOUT(platform::WindowHandle handle)
{
    if (!effects().layeredWindowsAvailable())
        return;
    for (int alpha = 255; alpha >= 0; --alpha) {
        SETTRANSPARENTFORM(handle, alpha);
        effects().pause(FADE_PAUSE_MS);
    }
}

void SHOWFADED(QWidget* window)
{
    const auto handle = windowHandle(window);
    // Set before show(), or the window would flash up opaque before the fade.
    SETTRANSPARENTFORM(handle, 0);
    window->show();
    // The window's content must be drawn before it fades in; nothing else runs.
    QCoreApplication::sendPostedEvents(window);
    window->repaint();
    FADEIN(handle);
}

void HIDEFADED(QWidget* window)
{
    const auto handle = windowHandle(window);
    FADEOUT(handle);
    window->hide();
    // Must follow hide(), or the faded window would reappear for a moment.
    SETTRANSPARENTFORM(handle, 255);
}

#include "Fades.h"

#include "platform/WindowEffects.h"

#include <QCoreApplication>
#include <QWidget>

namespace {
constexpr int kFadePauseMs = 1;
constexpr int kOpaque = 255;

platform::WindowHandle handleOf(QWidget* window)
{
    return static_cast<platform::WindowHandle>(window->winId());
}

// The opacity from `from` to `to`, one step at a time, with a pause after each.
void fade(platform::WindowEffects& effects, QWidget* window, int from, int to)
{
    if (!effects.layeredWindowsAvailable())
        return;
    const int step = from < to ? 1 : -1;
    for (int alpha = from; alpha != to + step; alpha += step) {
        setOpacity(effects, window, alpha);
        effects.pause(kFadePauseMs);
    }
}
} // namespace

void setOpacity(platform::WindowEffects& effects, QWidget* window, int alpha)
{
    if (effects.layeredWindowsAvailable())
        effects.setOpacity(handleOf(window), alpha);
}

void fadeIn(platform::WindowEffects& effects, QWidget* window)
{
    fade(effects, window, 0, kOpaque);
}

void fadeOut(platform::WindowEffects& effects, QWidget* window)
{
    fade(effects, window, kOpaque, 0);
}

void showFaded(platform::WindowEffects& effects, QWidget* window)
{
    setOpacity(effects, window, 0);
    window->show();
    // The window's content must be drawn before it fades in; nothing else runs.
    QCoreApplication::sendPostedEvents(window);
    window->repaint();
    fadeIn(effects, window);
}

void hideFaded(platform::WindowEffects& effects, QWidget* window)
{
    fadeOut(effects, window);
    window->hide();
    setOpacity(effects, window, kOpaque);
}

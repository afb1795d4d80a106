#include "Fades.h"

#include "platform/Host.h"

#include <QCoreApplication>
#include <QWidget>

namespace {
constexpr int kFadePauseMs = 1;
constexpr int kOpaque = 255;

platform::WindowEffects& effects()
{
    return *platform::host().effects;
}

platform::WindowHandle handleOf(QWidget* window)
{
    return static_cast<platform::WindowHandle>(window->winId());
}
} // namespace

void setOpacity(QWidget* window, int alpha)
{
    if (effects().layeredWindowsAvailable())
        effects().setOpacity(handleOf(window), alpha);
}

void fadeIn(QWidget* window)
{
    if (!effects().layeredWindowsAvailable())
        return;
    for (int alpha = 0; alpha <= kOpaque; ++alpha) {
        setOpacity(window, alpha);
        effects().pause(kFadePauseMs);
    }
}

void fadeOut(QWidget* window)
{
    if (!effects().layeredWindowsAvailable())
        return;
    for (int alpha = kOpaque; alpha >= 0; --alpha) {
        setOpacity(window, alpha);
        effects().pause(kFadePauseMs);
    }
}

void showFaded(QWidget* window)
{
    setOpacity(window, 0);
    window->show();
    // The window's content must be drawn before it fades in; nothing else runs.
    QCoreApplication::sendPostedEvents(window);
    window->repaint();
    fadeIn(window);
}

void hideFaded(QWidget* window)
{
    fadeOut(window);
    window->hide();
    setOpacity(window, kOpaque);
}

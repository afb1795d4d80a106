#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

QRect desktopScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : screens::kFallback;
}

QSize screenSize()
{
    return desktopScreen().size();
}

QScreen* screenHolding(const QRect& window)
{
    QScreen* holding = QGuiApplication::screenAt(window.center());
    return holding ? holding : QGuiApplication::primaryScreen();
}

QRect freeArea(const QRect& screen, const QRect& available, bool holdsPanels)
{
    QRect area = available & screen;
    if (holdsPanels) {
        // The work area may already leave the panels out; cutting again takes nothing.
        area.setTop(std::max(area.top(), screen.top() + screens::kPanelHeight));
        area.setBottom(std::min(area.bottom(), screen.bottom() - screens::kPanelHeight));
    }
    return area;
}

QRect freeAreaOf(const QScreen* screen)
{
    if (!screen)
        return freeArea(screens::kFallback, screens::kFallback, true);
    return freeArea(screen->geometry(), screen->availableGeometry(), screen == QGuiApplication::primaryScreen());
}

QRect fitInto(const QRect& window, const QRect& area)
{
    const QSize size = window.size().boundedTo(area.size());
    const int left = std::clamp(window.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(window.top(), area.top(), area.top() + area.height() - size.height());
    return {QPoint(left, top), size};
}

void followScreens(QObject* context, std::function<void()> changed)
{
    // Adding or removing a screen comes as several signals in a row: one call for them.
    auto* settle = new QTimer(context);
    settle->setSingleShot(true);
    settle->setInterval(0);
    QObject::connect(settle, &QTimer::timeout, context, std::move(changed));
    const auto watch = [settle](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, settle, qOverload<>(&QTimer::start));
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    auto* app = qGuiApp;
    QObject::connect(app, &QGuiApplication::screenAdded, settle, [settle, watch](QScreen* screen) {
        watch(screen);
        settle->start();
    });
    QObject::connect(app, &QGuiApplication::screenRemoved, settle, qOverload<>(&QTimer::start));
    QObject::connect(app, &QGuiApplication::primaryScreenChanged, settle, qOverload<>(&QTimer::start));
}

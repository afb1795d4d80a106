// The floor of the start-up benchmark: a Qt Widgets program that shows the five
// kinds of window the desktop shows at start, plain and empty: two frameless
// panels kept on top across the screen and three small windows the window
// manager leaves alone, at the desktop icons' places.
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace {
constexpr int kPanelHeight = 23;
constexpr QSize kIconSize{108, 90};
constexpr std::array kIconPlaces = {QPoint(32, 32), QPoint(31, 190), QPoint(32, 336)};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const Qt::WindowFlags panelFlags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    QWidget top(nullptr, panelFlags);
    top.setGeometry(0, 0, screen.width(), kPanelHeight);
    top.show();
    QWidget bottom(nullptr, panelFlags);
    bottom.setGeometry(0, screen.height() - kPanelHeight, screen.width(), kPanelHeight);
    bottom.show();
    std::vector<std::unique_ptr<QWidget>> icons;
    for (const QPoint& place : kIconPlaces) {
        icons.push_back(
            std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint));
        icons.back()->setGeometry(QRect(place, kIconSize));
        icons.back()->show();
    }
    return app.exec();
}

// The yardstick of the start-up benchmark: a Qt Widgets program that shows one
// plain window and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(396, 300);
    window.show();
    return app.exec();
}

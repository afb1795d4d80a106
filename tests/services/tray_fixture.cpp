// A program with one status icon (QSystemTrayIcon): a magenta square with a
// tooltip and a menu of one entry. It says on standard output what reaches it, a
// line each: "shown" once the icon is up, "activated <reason>" (Qt's number of the
// reason) and "entry" when the menu's entry is chosen.
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

#include <cstdio>

namespace {
constexpr int kSide = 22;

void say(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap square(kSide, kSide);
    square.fill(Qt::magenta);
    QSystemTrayIcon icon{QIcon(square)};
    icon.setToolTip(QStringLiteral("Fixture icon"));
    QMenu menu;
    QObject::connect(menu.addAction(QStringLiteral("Fixture entry")), &QAction::triggered, [] { say("entry"); });
    icon.setContextMenu(&menu);
    QObject::connect(&icon, &QSystemTrayIcon::activated, [](QSystemTrayIcon::ActivationReason reason) {
        say("activated " + QByteArray::number(static_cast<int>(reason)));
    });
    icon.show();
    say("shown");
    return QApplication::exec();
}

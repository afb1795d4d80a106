// Brambleden: a desktop that stands in for the host's own while it runs. Run from
// its program folder (the one holding icone/, System/ and Users/), or installed,
// where it works on the user's own folders.
#include "Desktop.h"
#include "base/core/Places.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Picture.h"
#include "data/artwork/ArtPaths.h"
#include "data/artwork/ArtResources.h"
#include "platform/Guardian.h"
#include "platform/Host.h"

#include <QApplication>
#include <QIcon>

#include <string_view>

int main(int argc, char** argv)
{
    // "brambleden --give-back": shows again what a desktop that died with its
    // guardian left hidden; the autostart entry written while anything is hidden
    // runs it at the next log-in.
    if (argc == 2 && std::string_view(argv[1]) == platform::kGiveBackArgument) {
        platform::giveBackHostDesktop();
        return 0;
    }
    platform::startHostGuardian();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brambleden"));
    initArtResources();
    // From a pixmap: a QIcon made from a file name first looks for icon engine plugins.
    QApplication::setWindowIcon(QIcon(artPixmap(QString::fromLatin1(art::kProgramIcon))));

    const PlaceMap places = PlaceMap::forThisProgram();
    guard([&] { places.prepare(); });
    Desktop desktop(platform::makeNativeHost(), places);
    QObject::connect(&desktop.session(), &DesktopSession::endRequested, &app, &QApplication::quit);
    desktop.start();
    return QApplication::exec();
}

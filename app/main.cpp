// Brambleden: a desktop that stands in for the host's own while it runs. Run from
// its program folder (the one holding icone/, System/ and Users/), or installed,
// where it works on the user's own folders. "brambleden --help" tells the rest.
#include "CommandLine.h"
#include "Desktop.h"
#include "Allocator.h"
#include "base/core/Places.h"
#include "base/widgets/Guard.h"
#include "base/widgets/ArtPictures.h"
#include "data/artwork/ArtPaths.h"
#include "data/artwork/ArtResources.h"
#include "platform/DisplayClaim.h"
#include "platform/Guardian.h"
#include "platform/Host.h"
#include "shell/services/DesktopServices.h"

#include <QApplication>
#include <QIcon>

#include <csignal>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
#ifdef SIGXFSZ
    // A file-size limit (`ulimit -f` in the shell that started the desktop) makes a
    // write past it fail like a full disk, with its error box, instead of ending the
    // whole desktop. From the first moment.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const CommandLine line = readCommandLine(argc, argv);
    // "brambleden --give-back": shows again what a desktop that died with its
    // guardian left hidden; the autostart entry written while anything is hidden
    // runs it at the next log-in.
    if (line.request == CommandLineRequest::GiveBack) {
        platform::giveBackHostDesktop();
        return 0;
    }
    if (line.request != CommandLineRequest::RunDesktop)
        return answerCommandLine(line, std::cout, std::cerr);
    setUpAllocator();
    const HostSession hostSession = hostSessionOf(std::getenv(kSessionVariable));
    // As the log-in session there is nothing of another desktop to guard. Before
    // anything of the host is hidden.
    if (hostSession == HostSession::OverHost)
        platform::startHostGuardian();
    // One desktop per display: a second one ends before it touches anything.
    const std::unique_ptr<platform::DisplayClaim> display = platform::claimDisplay();
    if (!display) {
        std::cerr << "brambleden: a Brambleden desktop already runs on this display; this one ends\n";
        return 1;
    }
    // The start windows' art is built in and read by libpng: its decoding needs no
    // application and goes on while the QApplication connects to the window system.
    initArtResources();
    ArtDecodedAhead startArt(Desktop::startArtResources());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brambleden"));

    const PlaceMap places = PlaceMap::forThisProgram();
    guard([&] { places.prepare(); });
    Desktop desktop(platform::makeNativeHost(), places, hostSession, std::move(startArt));
    QObject::connect(&desktop.session(), &DesktopSession::endRequested, &app, &QApplication::quit);
    desktop.start();
    // Once the start windows are on their way to the screen: the icon goes to every
    // window then, those shown already included.
    // From a pixmap: a QIcon made from a file name first looks for icon engine plugins.
    QApplication::setWindowIcon(QIcon(artPixmap(QString::fromLatin1(art::kProgramIcon))));
    // Ends before the desktop's windows, the top panel that holds the tray among them.
    std::unique_ptr<DesktopServices> services;
    if (offersServices(line, hostSession))
        services = startDesktopServices(desktop.topPanel(), *desktop.session().host().effects);
    return QApplication::exec();
}

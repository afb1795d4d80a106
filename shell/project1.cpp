// Brambleden: a desktop that stands in for the host's own while it runs. Run it with
// its program folder (the one holding icone/, System/ and Users/) as the working
// directory.
#include "data/artwork/ArtResources.h"
#include "data/artwork/ArtPaths.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brambleden"));
    brambleden_art_init();
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(art::ProgramIcon)));
    createForms();
    return QApplication::exec();
}

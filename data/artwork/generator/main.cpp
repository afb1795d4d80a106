// Draws every picture of the desktop and of its program folder.
// Usage: brambleden_artgen <output folder>
#include "Output.h"
#include "Sets.h"

#include <QGuiApplication>
#include <QTextStream>
#include <exception>

int main(int argc, char** argv)
{
    // Text is drawn through the font database, which needs a platform; no
    // window is ever shown, so the offscreen one does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: brambleden_artgen <output folder>\n";
        return 2;
    }
    Output out(QString::fromLocal8Bit(argv[1]));
    try {
        drawFrame(out);
        drawMenuIcons(out);
        drawPlaces(out);
        drawToolGlyphs(out);
        drawProgramIcon(out);
        drawFileTypes(out);
        drawPacman(out);
        drawScenes(out);
        drawSampleFiles(out);
    } catch (const std::exception& e) {
        err << "brambleden_artgen: " << e.what() << '\n';
        return 1;
    }
    QTextStream(stdout) << "brambleden_artgen: " << out.written() << " files\n";
    return out.failed() ? 1 : 0;
}

// The Album on large pictures: how long a picture takes from the window's showing
// to its painting in the view, and the peak resident memory of the process that
// shows it, for 10000 x 10000 PNGs of every kind and a 40-megapixel JPEG, with the
// longest the interface thread went unheard meanwhile (the longest gap between two
// ticks of a 10 ms timer, from the showing to the painting); then the
// previous and next buttons stepping between two 12-megapixel photographs (the
// median step, from the click to the painted view). Each picture is measured in a
// process of its own beside a bare QImageReader reading the same file at the same
// size, also in a process of its own. The pictures are drawn into a temporary
// folder first (BenchPictures.h), also by a process apart, so drawing them counts
// in no figure. Runs on the offscreen platform and the recording host.
// Usage: album_picture_bench [steps]   (default 21; bench/graphics/run.sh builds it too)
#include "BenchPictures.h"
#include "base/session/DesktopSession.h"
#include "bench/support/WindowBench.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Picture.h"
#include "data/artwork/ArtResources.h"
#include "graphics/PictureFile.h"
#include "graphics/album/AlbumWindow.h"
#include "platform/recording/RecordingHost.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <future>
#include <optional>
#include <vector>

using namespace benchpictures;
using benchsupport::median;
using benchsupport::ms;
using benchsupport::waitFor;

namespace {
constexpr QSize kAlbumView{600, 450};
constexpr QSize kLargePng{10000, 10000};
constexpr QSize kPhoto40{7296, 5472}; // 39.9 million pixels
constexpr QSize kPhoto12{4000, 3000};
constexpr int kDefaultSteps = 21;
constexpr int kJpegQuality = 90; // what cameras write
constexpr double kPeakTargetMB = 200;
constexpr double kStepTargetMs = 150;
constexpr double kStallTargetMs = 50;
constexpr int kTickMs = 10;
constexpr double kBytesPerMB = 1e6;
constexpr const char* kPhoto40File = "photo40.jpg";
constexpr std::array<const char*, 2> kStepFiles = {"first12.jpg", "second12.jpg"};

double peakMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024 / kBytesPerMB;
}

// --- the processes apart ---

// Every file written on a thread of its own: coding takes the time, not drawing.
int drawPictures(const QString& folder)
{
    const QDir dir(folder);
    const QImage large = Landscape(kLargePng, 1).image();
    const QImage largeInPalette = inPalette(large);
    std::vector<std::future<bool>> written;
    for (const PngKindRow& row : kPngKinds)
        written.push_back(std::async(std::launch::async, [&, row] {
            const QImage& picture = row.layout.colours == testsupport::PngColours::Palette ? largeInPalette : large;
            return testsupport::writePng(dir.filePath(row.fileName), picture, row.layout);
        }));
    const auto jpeg = [&dir](const QString& file, QSize size, unsigned seed) {
        return std::async(std::launch::async, [&dir, file, size, seed] {
            return Landscape(size, seed).image().save(dir.filePath(file), "JPG", kJpegQuality);
        });
    };
    written.push_back(jpeg(kPhoto40File, kPhoto40, 2));
    for (unsigned i = 0; i < kStepFiles.size(); ++i)
        written.push_back(jpeg(kStepFiles[i], kPhoto12, 3 + i));
    bool all = true;
    for (auto& file : written)
        all = file.get() && all;
    return all ? 0 : 1;
}

// The Album of a desktop session whose pictures folder holds `pictures`: shown
// and active, with the first of them painted in its view.
class AlbumOnPictures {
public:
    // `pictures` by absolute paths: the session works in a folder of its own.
    explicit AlbumOnPictures(const QStringList& pictures)
    {
        const QDir pictureFolder(folder_.filePath(QStringLiteral("Users/User1/Home/Immagini")));
        pictureFolder.mkpath(QStringLiteral("."));
        for (const QString& picture : pictures)
            QFile::link(picture, pictureFolder.filePath(QFileInfo(picture).fileName()));
        QDir::setCurrent(folder_.path());
        initArtResources();
        setErrorBoxSink([this](const QString& text, ErrorBoxPlace) {
            std::fprintf(stderr, "error box: %s\n", qPrintable(text));
            failed_ = true;
        });
        session_.setWindows(directory_);
        album_ = std::make_unique<AlbumWindow>(session_);
        album_->buildContents();
        ticks_.setInterval(kTickMs);
        ticks_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticks_, &QTimer::timeout, [this] { tick(); });
        ticks_.start();
        tick();
    }

    // Milliseconds from the showing to the first picture painted; -1 on an error box.
    double show()
    {
        QElapsedTimer t;
        t.start();
        album_->show();
        album_->activateWindow();
        waitFor([&] { return failed_ || !album_->view()->picture().isNull(); });
        album_->view()->repaint();
        return failed_ ? -1 : ms(t);
    }

    // The longest gap between two ticks of a timer on the interface thread while
    // the picture came, in milliseconds.
    double longestStall() const { return longestTickGap_; }

    // One click on the previous or the next button, whichever leads to the other
    // picture: milliseconds to the new picture painted, -1 on an error box.
    double step()
    {
        Picture* button = album_->browser().position() == 0 ? album_->nextButton() : album_->previousButton();
        const qint64 shown = album_->view()->picture().cacheKey();
        const QPointF at = QRectF(button->rect()).center();
        QElapsedTimer t;
        t.start();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(button, &event);
        }
        waitFor([&] { return failed_ || album_->view()->picture().cacheKey() != shown; });
        album_->view()->repaint();
        return failed_ ? -1 : ms(t);
    }

private:
    void tick()
    {
        if (lastTick_.isValid())
            longestTickGap_ = std::max(longestTickGap_, ms(lastTick_));
        lastTick_.start();
    }

    QTemporaryDir folder_;
    QTimer ticks_;
    QElapsedTimer lastTick_;
    double longestTickGap_ = 0;
    DesktopSession session_{platform::makeRecordingHost(std::make_shared<platform::CallLog>())};
    benchsupport::NoOtherWindows directory_;
    std::unique_ptr<AlbumWindow> album_;
    bool failed_ = false;
};

int showInAlbum(const QString& picture)
{
    AlbumOnPictures album({QFileInfo(picture).absoluteFilePath()});
    const double before = peakMB();
    const double shown = album.show();
    if (shown < 0)
        return 1;
    std::printf("%.1f %.1f %.1f %.1f\n", shown, peakMB(), before, album.longestStall());
    return 0;
}

// Milliseconds to read `file` at the Album's size with nothing but QImageReader,
// allowed as much memory as the Album allows a picture.
double bareRead(const QString& file)
{
    QImageReader::setAllocationLimit(kLargestPictureMiB);
    QElapsedTimer t;
    t.start();
    QImageReader reader(file);
    reader.setScaledSize(kAlbumView);
    const QImage image = reader.read();
    return image.isNull() ? -1 : ms(t);
}

int readBare(const QString& file)
{
    const double read = bareRead(file);
    if (read < 0)
        return 1;
    std::printf("%.1f %.1f\n", read, peakMB());
    return 0;
}

int stepInAlbum(const QStringList& files, int steps)
{
    QStringList pictures; // the Album's session works in a folder of its own
    for (const QString& file : files)
        pictures << QFileInfo(file).absoluteFilePath();
    AlbumOnPictures album(pictures);
    if (album.show() < 0)
        return 1;
    std::vector<double> stepMs, readMs;
    for (int i = 0; i < steps; ++i) {
        stepMs.push_back(album.step());
        readMs.push_back(bareRead(pictures[i % pictures.size()]));
    }
    if (*std::min_element(stepMs.begin(), stepMs.end()) < 0 || *std::min_element(readMs.begin(), readMs.end()) < 0)
        return 1;
    std::printf("%.1f %.1f %.1f %.1f %.1f\n", median(stepMs), *std::min_element(stepMs.begin(), stepMs.end()),
                *std::max_element(stepMs.begin(), stepMs.end()), median(readMs), peakMB());
    return 0;
}

// --- the run that prints the figures ---

// Runs this program again with `arguments`: the numbers it prints, nothing when it fails.
std::optional<std::vector<double>> figuresOf(const QStringList& arguments)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s failed:\n%s", qPrintable(arguments.join(' ')), child.readAllStandardError().data());
        return std::nullopt;
    }
    std::vector<double> figures;
    for (const QByteArray& word : child.readAllStandardOutput().simplified().split(' '))
        if (!word.isEmpty())
            figures.push_back(word.toDouble());
    return figures;
}

double fileMB(const QString& file)
{
    return double(QFileInfo(file).size()) / kBytesPerMB;
}

bool printPicture(const QString& name, const QString& file)
{
    const auto album = figuresOf({"album", file});
    const auto bare = figuresOf({"bare", file});
    if (!album || album->size() != 4 || !bare || bare->size() != 2)
        return false;
    std::printf("%-42s %7.1f  %8.0f ms %7.1f MB %7.1f MB %7.1f ms  %8.0f ms %7.1f MB\n", qPrintable(name), fileMB(file),
                (*album)[0], (*album)[1], (*album)[2], (*album)[3], (*bare)[0], (*bare)[1]);
    return true;
}

int printFigures(int steps)
{
    QTemporaryDir folder;
    const QDir pictures(folder.path());
    QElapsedTimer drawn;
    drawn.start();
    if (!figuresOf({"draw", folder.path()}))
        return 1;
    std::printf("Pictures of our own drawing in %s (%.0f s to draw); the Album's view is %d x %d.\n",
                qPrintable(folder.path()), ms(drawn) / 1000, kAlbumView.width(), kAlbumView.height());
    std::printf("%-42s %7s  %-43s  %s\n", "", "", "the Album", "a bare QImageReader, same size");
    std::printf("%-42s %7s  %11s %10s %10s %10s  %11s %10s\n", "picture", "file MB", "shown in", "peak RSS", "before",
                "stall", "reads in", "peak RSS");
    for (const PngKindRow& row : kPngKinds)
        if (!printPicture(QStringLiteral("10000 x 10000 PNG, %1").arg(row.name), pictures.filePath(row.fileName)))
            return 1;
    if (!printPicture(QStringLiteral("40 MP JPEG (%1 x %2)").arg(kPhoto40.width()).arg(kPhoto40.height()),
                      pictures.filePath(kPhoto40File)))
        return 1;
    std::printf("(peak RSS target: under %.0f MB; \"before\": the process with the Album built, no picture yet;\n"
                " stall: the longest gap between two ticks of a %d ms timer of the interface thread while the\n"
                " picture came, target <= %.0f ms)\n",
                kPeakTargetMB, kTickMs, kStallTargetMs);

    QStringList stepArguments = {"steps", QString::number(steps)};
    for (const char* file : kStepFiles)
        stepArguments << pictures.filePath(file);
    const auto figures = figuresOf(stepArguments);
    if (!figures || figures->size() != 5)
        return 1;
    const std::vector<double>& step = *figures;
    std::printf("\nNext/previous between two 12 MP JPEGs (%d x %d, %.1f and %.1f MB), %d steps:\n", kPhoto12.width(),
                kPhoto12.height(), fileMB(pictures.filePath(kStepFiles[0])), fileMB(pictures.filePath(kStepFiles[1])),
                steps);
    std::printf("the Album, click to painted view:    median %6.1f ms (min %.1f, max %.1f; target <= %.0f)\n", step[0],
                step[1], step[2], kStepTargetMs);
    std::printf("QImageReader reading one at %d x %d: median %6.1f ms\n", kAlbumView.width(), kAlbumView.height(),
                step[3]);
    std::printf("peak RSS of the stepping process: %.1f MB\n", step[4]);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    const QString mode = args.value(0);
    if (mode == "album" || mode == "steps") {
        QApplication app(argc, argv);
        if (mode == "album" && args.size() == 2)
            return showInAlbum(args[1]);
        if (mode == "steps" && args.size() >= 3)
            return stepInAlbum(args.mid(2), std::max(1, args[1].toInt()));
        return 2;
    }
    QCoreApplication app(argc, argv);
    if (mode == "draw" && args.size() == 2)
        return drawPictures(args[1]);
    if (mode == "bare" && args.size() == 2)
        return readBare(args[1]);
    bool counted = false;
    const int steps = mode.toInt(&counted);
    if (args.isEmpty() || (args.size() == 1 && counted && steps > 0))
        return printFigures(args.isEmpty() ? kDefaultSteps : steps);
    std::fprintf(stderr, "usage: %s [steps]\n", argv[0]);
    return 2;
}

// Album picture benchmark: how long reading a large picture at the Album's view size
// takes, and the peak resident memory of the process that reads it. Run it by hand:
//   build/bench/graphics/album_picture_bench write <file.png> [side]   (default 10000)
//   /usr/bin/time -v build/bench/graphics/album_picture_bench read <file.png>
// or bench/graphics/run.sh, which does both. Writing is a separate run, so the
// picture made in memory does not count in the reading's peak.
#include "graphics/PictureFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <cstdio>
#include <sys/resource.h>

namespace {
constexpr int kDefaultSide = 10000;
constexpr QSize kAlbumView{600, 450};

int writePicture(const QString& file, int side)
{
    // Detail everywhere, so the decoder has real work and the file a real size.
    QImage picture(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = qRgb(x % 256, y % 256, (x ^ y) % 256);
    }
    if (!picture.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    std::printf("wrote %s, %d x %d\n", qPrintable(file), side, side);
    return 0;
}

int readPicture(const QString& file)
{
    QElapsedTimer timer;
    timer.start();
    const PictureRead read = readWholePicture(file, {.format = {}, .shownSize = kAlbumView});
    const qint64 ms = timer.elapsed();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (read.problem != PictureProblem::None) {
        std::printf("not read: %s\n", qPrintable(read.reason));
        return 1;
    }
    std::printf("read at %d x %d in %lld ms; peak resident memory %ld MiB\n", read.image.width(), read.image.height(),
                static_cast<long long>(ms), usage.ru_maxrss / 1024);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == "write")
        return writePicture(args[2], args.size() > 3 ? args[3].toInt() : kDefaultSide);
    if (args.size() == 3 && args[1] == "read")
        return readPicture(args[2]);
    std::fprintf(stderr, "usage: %s write <file.png> [side] | read <file.png>\n", argv[0]);
    return 2;
}

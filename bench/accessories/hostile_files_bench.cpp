// How long the interface thread is kept by the Memo opening the largest documents
// it takes and the files it refuses (target: 50 ms at most each, the text field's
// layout included), and by Pacman's New reading a score file whose first line is
// 100 MB. Runs on the offscreen platform unless told otherwise, in a temporary
// folder. Usage: hostile_files_bench
#include "accessories/memo/MemoDocuments.h"
#include "games/pacman/PacmanHighScore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {
constexpr QSize kMemoTextField{357, 168};

// The file repeated from `line` up to `size` bytes (no line: a sparse file of zeros).
void makeFile(const QString& path, const QByteArray& line, qint64 size)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (qint64 left = size; !line.isEmpty() && left > 0; left -= line.size())
        file.write(line.left(left));
    file.resize(size);
}

void report(const char* what, const std::function<QString()>& step)
{
    QElapsedTimer clock;
    clock.start();
    const QString outcome = step();
    // The reason alone, after the path that an error names.
    const qsizetype afterPath = outcome.indexOf(QLatin1String("\": "));
    const QString reason = afterPath < 0 ? outcome : outcome.mid(afterPath + 3);
    std::printf("%-46s %5lld ms  %s\n", what, static_cast<long long>(clock.elapsed()), qPrintable(reason));
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    const MemoDocuments documents(folder);
    QPlainTextEdit field;
    field.resize(kMemoTextField);
    field.show();
    QApplication::processEvents();

    const QByteArray shortLine = QByteArray(70, 'x').replace(10, 1, " ") + "\r\n";
    makeFile(folder + "largest", shortLine, qint64(1) << 20);
    makeFile(folder + "long-lines", QByteArray(8192, 'x') + "\r\n", qint64(1) << 20);
    makeFile(folder + "200MB", {}, 200'000'000);
    makeFile(folder + "one-long-line", QByteArray(1 << 20, 'x'), 1 << 20);
    makeFile(folder + "pacman.txt", {}, 100'000'000);

    const auto open = [&](const QString& name) {
        return [&, name] {
            try {
                field.setPlainText(documents.open(name).text);
                QApplication::processEvents();
                return QStringLiteral("opened");
            } catch (const EError& error) {
                return QString::fromUtf8(error.what());
            }
        };
    };
    report("Memo: 1 MiB of 70-byte lines", open("largest"));
    report("Memo: 1 MiB of 8 KiB lines without a space", open("long-lines"));
    report("Memo: 200 MB", open("200MB"));
    report("Memo: one 1 MiB line", open("one-long-line"));
    report("Pacman New: a 100 MB first line", [&] {
        try {
            return PacmanHighScore(folder + "pacman.txt").firstLine().left(20);
        } catch (const EError& error) {
            return QString::fromUtf8(error.what());
        }
    });
    return 0;
}

/*
 * Lays out an installation and a home in temporary folders, then points this process's environment
 * and working directory at them. The constructor writes the data folder, redirects HOME and the
 * XDG variables through setEnvironment, which remembers the former values, and changes directory
 * last; the destructor puts all of that back. Both settings belong to the whole process, so
 * layouts that overlap must be destroyed in reverse order.
 */
#include "InstalledLayout.h"

#include "folders/model/IconTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>

namespace {
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write is as fatal as a failed open, so no test runs on half a layout.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void writePicture(const QString& path, const QColor& colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    // The name's extension picks the format: "bramble.jpg" becomes a JPEG, "bitmap.bmp" a BMP.
    if (!picture.save(path))
        qFatal("cannot write %s", qPrintable(path));
}

// The data folder as an install lays it out: pictures, defaults, the first page.
void layOutDataFolder(const QString& data)
{
    for (int kind = 0; kind < kIconKinds; ++kind)
        writePicture(data + "icone/" + iconFileName(static_cast<Icon>(kind)), Qt::darkGray);
    // The first four are the ones wallpaper.txt lists below; the other three lie in the folder
    // unlisted.
    const QList<QPair<QString, QColor>> pictures = {
        {"bramble.jpg", Qt::red},     {"dawn.jpg", Qt::green},  {"meadow.jpg", Qt::blue},  {"night.jpg", Qt::black},
        {"berries.png", Qt::magenta}, {"bitmap.bmp", Qt::cyan}, {"garden.jpg", Qt::yellow}};
    for (const auto& [name, colour] : pictures)
        writePicture(data + "pictures/" + name, colour);
    writeBytes(data + "settings/wallpaper.txt", "bramble.jpg\r\ndawn.jpg\r\nmeadow.jpg\r\nnight.jpg\r\n");
    writeBytes(data + "settings/pacman.txt", "0\r\n");
    writePicture(data + "settings/welcomebrambleden.bmp", Qt::white);
    writeBytes(data + "web/brambleden.html", "<html><body>Brambleden</body></html>");
    writeBytes(data + "disable_windows_keys.reg", "REGEDIT4\r\n");
}
} // namespace

InstalledLayout::InstalledLayout() : previousDir_(QDir::currentPath())
{
    QDir().mkpath(executableFolder());
    layOutDataFolder(dataFolder());
    setEnvironment("HOME", home());
    setEnvironment("XDG_CONFIG_HOME", home("config"));
    setEnvironment("XDG_DATA_HOME", home("data"));
    setEnvironment("XDG_CACHE_HOME", home("cache"));
    // QStandardPaths looks for this file in XDG_CONFIG_HOME and replaces $HOME itself, so
    // Documents resolves to home("Papers").
    writeBytes(home("config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n"
                                              "XDG_PICTURES_DIR=\"$HOME/Photos\"\n");
    QDir::setCurrent(work_.path());
}

InstalledLayout::~InstalledLayout()
{
    QDir::setCurrent(previousDir_);
    for (auto it = savedEnvironment_.cbegin(); it != savedEnvironment_.cend(); ++it) {
        // No value means the variable did not exist, which is not the same as existing empty, so
        // it is removed again.
        if (it.value())
            qputenv(it.key().constData(), *it.value());
        else
            qunsetenv(it.key().constData());
    }
}

void InstalledLayout::setEnvironment(const char* name, const QString& value)
{
    // Only the first call for a name saves, so a second one could not replace the original with
    // the fixture's own value.
    if (!savedEnvironment_.contains(name))
        savedEnvironment_.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qputenv(name, QFile::encodeName(value));
}

QMap<QString, QByteArray> InstalledLayout::installedFiles() const
{
    QMap<QString, QByteArray> files;
    // Folders are listed too. They cannot be opened as files and get empty bytes, so even a new
    // empty folder changes the map.
    QDirIterator it(root_.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

#include "../Paths.h"
#include "GioDocuments.h"
#include "X11Backends.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform::x11 {

namespace {
constexpr const char* kWineProgram = "wine";

// Starts a Windows program through Wine, when Wine is installed. Wine resolves a
// drive path ("C:\Windows\notepad.exe") in its own drives, so that one goes as typed.
bool startThroughWine(const std::string& path, const QFileInfo& file)
{
    if (!namesWindowsProgram(path))
        return false;
    const QString wine = QStandardPaths::findExecutable(kWineProgram);
    if (wine.isEmpty())
        return false;
    if (isWindowsDrivePath(path))
        return QProcess::startDetached(wine, {QString::fromStdString(path)});
    // Absolute, so that a name starting with "-" is never taken for an option.
    return file.isFile() && QProcess::startDetached(wine, {file.absoluteFilePath()});
}
} // namespace

bool X11ShellOpen::open(const std::string& path)
{
    const QFileInfo file(QString::fromStdString(existingOrNativePath(path)));
    if (path.empty())
        return false;
    if (startThroughWine(path, file))
        return true;
    if (!file.exists())
        return false;
    // Absolute, so that a bare name is never looked up on PATH and a name
    // starting with "-" is never taken for an option.
    if (file.isFile() && file.isExecutable())
        return QProcess::startDetached(file.absoluteFilePath(), {});
    return openDocument(path);
}

namespace {
// The file's absolute path, "" when it does not exist.
std::string existingAbsolutePath(const std::string& path)
{
    const QFileInfo file(QString::fromStdString(existingOrNativePath(path)));
    return path.empty() || !file.exists() ? std::string() : file.absoluteFilePath().toStdString();
}
} // namespace

bool X11ShellOpen::openDocument(const std::string& path)
{
    const std::string file = existingAbsolutePath(path);
    return !file.empty() && gioOpenDocument(file);
}

DocumentType X11ShellOpen::documentType(const std::string& path)
{
    const std::string file = existingAbsolutePath(path);
    return file.empty() ? DocumentType{} : gioDocumentType(file);
}

void X11ShellOpen::startOffice(OfficeProgram program)
{
    static const char* const component[] = {"--writer", "--calc", "--impress"};
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString office = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!office.isEmpty()) {
            QProcess::startDetached(office, {QString::fromLatin1(component[static_cast<int>(program)])});
            return;
        }
    }
}

} // namespace platform::x11

/*
 * Finds out what the host can start, and raises EError before a launch for a path that leads
 * nowhere and after it for a shell that started nothing.
 */
#include "LaunchRule.h"

#include "base/core/Error.h"
#include "base/core/TextFile.h"
#include "platform/Paths.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kWineProgram = QStringLiteral("wine");
} // namespace

LaunchHost currentLaunchHost()
{
    LaunchHost host;
#ifdef _WIN32
    host.windowsShell = true;
#else
    // Searched anew on each call, so a Wine installed in the meantime counts at the next launch.
    host.wine = !QStandardPaths::findExecutable(kWineProgram).isEmpty();
#endif
    return host;
}

void checkLaunchText(const QString& typed, const LaunchHost& host)
{
    if (host.windowsShell)
        return;
    if (typed.isEmpty())
        throw EError(QStringLiteral("Type the path of a program or a file to start"));
    const std::string path = typed.toStdString();
    if (host.wine && platform::isWindowsDrivePath(path) && platform::namesWindowsProgram(path))
        return;
    // Existence is enough: a folder or a document passes too, and whether it opens shows only in
    // checkStarted().
    if (!QFileInfo::exists(hostPath(typed)))
        throw EError(QStringLiteral("Unable to find \"%1\": no such program or file").arg(typed));
}

void checkStarted(bool started, const QString& typed)
{
    if (!started)
        throw EError(QStringLiteral("Unable to start \"%1\": nothing on this computer opens it").arg(typed));
}

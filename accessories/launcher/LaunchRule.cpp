#include "LaunchRule.h"

#include "base/core/Error.h"
#include "base/core/TextFile.h"
#include "platform/Paths.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {
constexpr const char* kWineProgram = "wine";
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

namespace {
QString withoutDesktopSuffix(const QString& id)
{
    const QString suffix = QStringLiteral(".desktop");
    return id.endsWith(suffix) ? id.left(id.size() - suffix.size()) : id;
}

const platform::InstalledApplication* applicationNamed(const std::vector<platform::InstalledApplication>& applications,
                                                       const QString& typed)
{
    const auto same = [&](const QString& name) { return name.compare(typed, Qt::CaseInsensitive) == 0; };
    for (const platform::InstalledApplication& app : applications) {
        const QString id = QString::fromStdString(app.id);
        if (same(QString::fromStdString(app.name)) || same(id) || same(withoutDesktopSuffix(id)))
            return &app;
    }
    return nullptr;
}
} // namespace

LaunchChoice chooseLaunch(const QString& typed, const LaunchHost& host,
                          const std::vector<platform::InstalledApplication>& applications)
{
    if (host.windowsShell)
        return {.path = typed};
    if (typed.isEmpty())
        throw EError(QStringLiteral("Type the path of a program or a file to start"));
    const std::string path = typed.toStdString();
    if (host.wine && platform::isWindowsDrivePath(path) && platform::namesWindowsProgram(path))
        return {.path = typed};
    if (QFileInfo::exists(hostPath(typed)))
        return {.path = typed};
    if (!typed.contains(QLatin1Char('/'))) {
        const QString command = QStandardPaths::findExecutable(typed);
        if (!command.isEmpty())
            return {.path = command};
    }
    if (const platform::InstalledApplication* app = applicationNamed(applications, typed))
        return {.application = app->id};
    throw EError(QStringLiteral("Unable to find \"%1\": no such program or file").arg(typed));
}

void checkStarted(bool started, const QString& typed)
{
    if (!started)
        throw EError(QStringLiteral("Unable to start \"%1\": nothing on this computer opens it").arg(typed));
}

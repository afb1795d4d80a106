#include "LaunchRule.h"

#include "base/core/TextFile.h"
#include "base/core/Failure.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString WINDOWS_PROGRAM_SUFFIX = QStringLiteral("exe");
const QString WINE_PROGRAM = QStringLiteral("wine");

LaunchPlan openWithHostShell(const QString& typed)
{
    LaunchPlan plan;
    plan.kind = LaunchPlan::Kind::OpenWithHostShell;
    plan.file = typed;
    return plan;
}
} // namespace

LaunchHost currentLaunchHost()
{
    LaunchHost host;
#ifdef _WIN32
    host.windowsShell = true;
#else
    host.wine = QStandardPaths::findExecutable(WINE_PROGRAM);
#endif
    return host;
}

LaunchPlan planLaunch(const QString& typed, const LaunchHost& host)
{
    if (host.windowsShell)
        return openWithHostShell(typed);

    if (typed.isEmpty())
        throw EError(QStringLiteral("Type the path of a program or a file to start"));
    const QFileInfo file(hostPath(typed));
    if (!file.exists())
        throw EError(QStringLiteral("Unable to find \"%1\": no such program or file").arg(typed));

    // Windows names ignore case: "SETUP.EXE" is a program too.
    const bool windowsProgram =
        file.isFile() && file.suffix().compare(WINDOWS_PROGRAM_SUFFIX, Qt::CaseInsensitive) == 0;
    if (!windowsProgram || host.wine.isEmpty())
        return openWithHostShell(typed);

    LaunchPlan plan;
    plan.kind = LaunchPlan::Kind::StartProgram;
    plan.program = host.wine;
    // Absolute, so that a name starting with "-" is never taken for an option.
    plan.arguments = {file.absoluteFilePath()};
    return plan;
}

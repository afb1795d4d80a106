/*
 * Runs the desktop program found in a folder as a child on the private X server, where
 * startDesktop adds to launchDesktop a wait on the windows mapped under the child's process id.
 */
#include "DesktopOnX.h"

#include <QDir>
#include <QTest>

namespace testsupport {

namespace {
constexpr int kStartLimitMs = 15000;
} // namespace

ChildProcess launchDesktop(const PrivateXvfb& xvfb, const QString& folder, QProcessEnvironment extra,
                           const QStringList& arguments)
{
    // Replaces any XDG_CONFIG_HOME the caller put in `extra`, in this function's own copy.
    extra.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(folder).filePath(QStringLiteral("config")));
    ChildProcess desktop = xvfb.start(QDir(folder).filePath(QStringLiteral("brambleden")), arguments, folder, extra);
    if (!desktop->waitForStarted())
        return {};
    return desktop;
}

ChildProcess startDesktop(const PrivateXvfb& xvfb, XWindows& x, const QString& folder, const QProcessEnvironment& extra,
                          const QStringList& arguments)
{
    ChildProcess desktop = launchDesktop(xvfb, folder, extra, arguments);
    if (!desktop)
        return {};
    const qint64 pid = desktop->processId();
    // On a timeout the local ChildProcess goes out of scope, which ends the program.
    if (!QTest::qWaitFor([&] { return x.mappedCount(pid) == kDesktopStartWindows; }, kStartLimitMs))
        return {};
    return desktop;
}

} // namespace testsupport

#include "DesktopOnX.h"

#include <QDir>
#include <QTest>

#include <cstdlib>

namespace testsupport {

namespace {
constexpr int kStartLimitMs = 15000;
constexpr int kWindowManagerLimitMs = 10000;

// A window manager names its check window on the root window once it has the screen.
bool windowManagerRuns(XWindows& x)
{
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_connection_t* c = x.connection();
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    xcb_get_property_reply_t* check =
        xcb_get_property_reply(c, xcb_get_property(c, 0, x.root(), atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = check && xcb_get_property_value_length(check) == 4;
    std::free(check);
    std::free(atom);
    return runs;
}
} // namespace

ChildProcess launchDesktop(const PrivateXvfb& xvfb, const QString& folder, QProcessEnvironment extra)
{
    extra.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(folder).filePath(QStringLiteral("config")));
    ChildProcess desktop = xvfb.start(QDir(folder).filePath(QStringLiteral("brambleden")), {}, folder, extra);
    if (!desktop->waitForStarted())
        return {};
    return desktop;
}

ChildProcess startDesktop(const PrivateXvfb& xvfb, XWindows& x, const QString& folder, QProcessEnvironment extra)
{
    ChildProcess desktop = launchDesktop(xvfb, folder, std::move(extra));
    if (!desktop)
        return {};
    const qint64 pid = desktop->processId();
    if (!QTest::qWaitFor([&] { return x.mappedCount(pid) == kDesktopStartWindows; }, kStartLimitMs))
        return {};
    return desktop;
}

ChildProcess startWindowManager(const PrivateXvfb& xvfb, XWindows& x)
{
    ChildProcess manager = xvfb.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}, QDir::tempPath());
    if (!manager->waitForStarted() || !QTest::qWaitFor([&] { return windowManagerRuns(x); }, kWindowManagerLimitMs))
        return {};
    return manager;
}

} // namespace testsupport

/*
 * Launches openbox on a private server and polls the root window until a window manager has
 * announced itself there.
 */
#include "WindowManager.h"

#include <QTest>

namespace testsupport {

namespace {
constexpr int kStartLimitMs = 10000;
}

ChildProcess startOpenbox(const PrivateXvfb& xvfb, XWindows& x, const QString& configHome)
{
    QProcessEnvironment config;
    config.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    ChildProcess openbox = xvfb.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}, configHome, config);
    if (!openbox->waitForStarted())
        return {};
    // A running process may not manage windows yet, so the wait is for this root property.
    const auto managing = [&] { return !x.property32(x.root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty(); };
    if (!QTest::qWaitFor(managing, kStartLimitMs))
        return {};
    return openbox;
}

} // namespace testsupport

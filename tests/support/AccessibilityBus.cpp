/*
 * Starts a session bus, reads the address it prints and passes that to the launcher through
 * environment(), so a step that fails leaves launcher_ null and ok() false.
 */
#include "AccessibilityBus.h"

namespace testsupport {

namespace {
constexpr int kBusStartMs = 10000;
const QString kBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
} // namespace

AccessibilityBus::AccessibilityBus(const PrivateXvfb& xvfb, const QString& folder)
{
    sessionBus_ = xvfb.start(QStringLiteral("dbus-daemon"),
                             {"--session", "--nofork", "--nopidfile", "--print-address=1"}, folder);
    // The address arrives on the bus's standard output, so both waits must succeed before there is
    // a line to read.
    if (!sessionBus_->waitForStarted() || !sessionBus_->waitForReadyRead(kBusStartMs))
        return;
    const QString address = QString::fromUtf8(sessionBus_->readLine()).trimmed();
    if (address.isEmpty())
        return;
    // Set before the launcher starts, because environment() reads it.
    address_ = address;
    launcher_ = xvfb.start(kBusLauncher, {"--launch-immediately"}, folder, environment());
    if (!launcher_->waitForStarted())
        launcher_.reset();
}

QProcessEnvironment AccessibilityBus::environment() const
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    return env;
}

} // namespace testsupport

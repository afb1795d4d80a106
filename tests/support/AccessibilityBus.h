#pragma once
// A session bus of a test's own with the accessibility bus launched in it (and the
// registry on that), so that a desktop started with its address reaches only the
// test's assistive tools, never the host's.
#include "PrivateXvfb.h"

#include <QProcessEnvironment>
#include <QString>

namespace testsupport {

class AccessibilityBus {
public:
    // Starts both for programs on `xvfb`, in `folder`.
    AccessibilityBus(const PrivateXvfb& xvfb, const QString& folder);

    bool ok() const { return !address_.isEmpty() && launcher_; }
    // DBUS_SESSION_BUS_ADDRESS, for the programs that are to use the buses.
    QProcessEnvironment environment() const;

private:
    // Ended in reverse: the launcher takes the accessibility bus along first.
    ChildProcess sessionBus_;
    ChildProcess launcher_;
    QString address_;
};

} // namespace testsupport

#pragma once
// The whole desktop started for an end-to-end test on a private X server.
#include "PrivateXvfb.h"
#include "XWindows.h"

#include <QProcessEnvironment>
#include <QString>

namespace testsupport {

// The top panel, the bottom panel and the three desktop icons.
inline constexpr int kDesktopStartWindows = 5;

// Starts the desktop of `folder` (a copy of the program folder) on `xvfb`, keeping
// its settings in folder/config, adding `extra` to its environment and giving it
// `arguments`, without waiting for any of its windows. Null when it did not start.
ChildProcess launchDesktop(const PrivateXvfb& xvfb, const QString& folder, QProcessEnvironment extra = {},
                           const QStringList& arguments = {});

// Starts the desktop of `folder` (a copy of the program folder) on `xvfb`, keeping
// its settings in folder/config, adding `extra` to its environment and giving it
// `arguments`, then waits up to 15 s until exactly its start windows are mapped.
// Null when it did not start or did not show them.
ChildProcess startDesktop(const PrivateXvfb& xvfb, XWindows& x, const QString& folder,
                          const QProcessEnvironment& extra = {}, const QStringList& arguments = {});

} // namespace testsupport

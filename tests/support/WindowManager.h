#pragma once
// A window manager on a test's private X server: openbox, with its settings in a
// folder of the test's, as the log-in session runs it.
#include "PrivateXvfb.h"
#include "XWindows.h"

namespace testsupport {

// Starts openbox on `xvfb` with `configHome` as its XDG_CONFIG_HOME and waits until
// it manages the screen (_NET_SUPPORTING_WM_CHECK). Null when it did not.
ChildProcess startOpenbox(const PrivateXvfb& xvfb, XWindows& x, const QString& configHome);

} // namespace testsupport

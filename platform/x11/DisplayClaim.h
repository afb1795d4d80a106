#pragma once
// The X side of the display claim: the selection _BRAMBLEDEN_S<screen>, owned by a
// window of the desktop's that carries its process id.
#include "XConnection.h"

#include <sys/types.h>

namespace platform::x11 {

// Whether a desktop other than the process `desktop` holds the claim of the screen.
bool claimedByAnother(XConnection& x, pid_t desktop);

} // namespace platform::x11

#pragma once
// Switching the computer off or restarting it. Where a helper program ships beside
// the desktop (the program folder's), starting it is all there is to it, and its
// failures are its own. Without one the host's power concern is asked, and a
// refusal is shown in an error box. The desktop keeps running either way.
#include "platform/Host.h"

#include <QString>

// `helperProgram` as the map of places names it: empty when there is none.
void switchComputer(platform::Host& host, const QString& helperProgram, platform::PowerAction action);

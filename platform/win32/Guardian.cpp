#include "../Guardian.h"

namespace platform {

// Not yet on Windows: there the taskbar comes back through "Return to Windows" only.
void startHostGuardian() {}

} // namespace platform

#pragma once
// The Windows side of the display claim: a mutex named in the log-in session, which
// the desktop holds open while it runs.
#include <windows.h>

namespace platform::win32 {

inline constexpr const wchar_t* kDisplayClaimName = L"Local\\BrambledenDesktop";

// Whether a desktop holds the claim of this log-in session.
bool claimedByAnother();

} // namespace platform::win32

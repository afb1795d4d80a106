#pragma once
// One desktop per display. The first desktop started on a display claims it for
// as long as it runs, as panels and window managers do (on X, a selection owned per
// screen; on Windows, a named object of the log-in session). A second one finds it
// claimed and ends before it hides anything; the guardian of a desktop gives
// nothing back while another desktop holds the claim (Guardian.h).
#include <memory>

namespace platform {

class DisplayClaim {
public:
    virtual ~DisplayClaim() = default;
};

// The claim of this desktop, held while the object lives; null when another desktop
// holds it. Where there is nothing to claim (no display to reach) a claim that holds
// nothing is given: the desktop goes on and finds out for itself.
std::unique_ptr<DisplayClaim> claimDisplay();

} // namespace platform

#pragma once
// The host's desktop is given back whenever the desktop program ends: through
// "Return to Windows", a signal, a crash, or killed outright. A small guardian
// process of its own outlives the program, notices its end, and shows again what
// the program hid. Should the guardian die with it, what was hidden stays written
// down, and "brambleden --give-back" shows it again.
#include <memory>

namespace platform {

inline constexpr const char* kGiveBackArgument = "--give-back";
// The argument of the run that is the guardian.
inline constexpr const char* kGuardianArgument = "--host-guardian";

// The guardian on its way. Starting it is the program's own executable run again
// with an argument; on X the desktop goes on meanwhile, while a thread of its own
// waits for the system to start it.
class GuardianStart {
public:
    // What a system holds while the guardian is being started; letting it go waits
    // until the guardian runs.
    struct Starting {
        virtual ~Starting() = default;
    };

    GuardianStart() = default;
    explicit GuardianStart(std::unique_ptr<Starting> starting) : starting_(std::move(starting)) {}

    // Returns once the guardian runs, or could not be started. Nothing of the host
    // may be hidden before.
    void waitUntilRunning() { starting_.reset(); }

private:
    std::unique_ptr<Starting> starting_;
};

// Call first thing in main, before any thread or connection exists, with main's
// arguments. In the run that is the guardian itself it becomes the guardian and
// never returns.
[[nodiscard]] GuardianStart startHostGuardian(int argc, char** argv);

// What "brambleden --give-back" does: shows again whatever a desktop of this user
// hid and wrote down (on X, at every server written down and at $DISPLAY's), and
// clears those notes. Nothing happens when nothing is written down.
void giveBackHostDesktop();

} // namespace platform

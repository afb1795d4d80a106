#pragma once
// The host's power: switching the computer off or restarting it. The host may
// refuse (the user lacks the right, another program holds it back, the service
// does not answer); the caller hears either way.
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class PowerAction { PowerOff, Reboot };

class Power {
public:
    // Nothing when the host took the request on; else why it refused, in the
    // host's own words.
    using Answer = std::function<void(const std::optional<std::string>& refusal)>;

    virtual ~Power() = default;

    // Never blocks the thread that asks. The answer comes once, on that thread: at
    // once, or later from its event loop when the host answers later.
    virtual void request(PowerAction action, Answer answer) = 0;
};

} // namespace platform

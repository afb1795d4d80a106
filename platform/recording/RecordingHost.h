#pragma once
// The recording host: every call to the host layer is written, in order, to one
// shared log, and nothing reaches the real host. Used by the tests.
#include "../Host.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct CallLog {
    std::vector<std::string> calls;
    // Called with every call as it is recorded, to look at other state just then.
    std::function<void(const std::string&)> onCall;
    // Registry contents as written: "<root>\<key>" -> value name -> data.
    std::map<std::string, std::map<std::string, std::string>> registry;
    // Keys that exist before anything is written (a missing key is not created
    // unless asked).
    std::vector<std::string> existingKeys;
    bool layered = true;    // what layeredWindowsAvailable() answers
    bool shellOpens = true; // what the shell's open() answers
    // Why the power requests are refused; empty: they are taken on.
    std::string powerRefusal;
    int realPauseMs = 0; // how long pause() really sleeps, whatever was asked
    bool recordOpacity = true;

    // The calls that begin with the given prefix, in order.
    std::vector<std::string> matching(const std::string& prefix) const;
    void clear() { calls.clear(); }
    void record(std::string call);
};

// A host whose backends all write to `log`.
Host makeRecordingHost(std::shared_ptr<CallLog> log);

} // namespace platform

#pragma once
// The recording host: every call to the host layer is written, in order, to one
// shared log, and nothing reaches the real host. Used by the tests.
#include "../Host.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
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
    // Whether the host has a program for a document's type; the kind goes by the
    // name's ending (".txt", ".html", ".png" and the like).
    bool documentPrograms = true;
    // Why the power requests are refused; empty: they are taken on.
    std::string powerRefusal;
    int realPauseMs = 0; // how long pause() really sleeps, whatever was asked
    bool recordOpacity = true;
    // Chords another program holds ("Super+D"): grabbing them is refused.
    std::vector<std::string> chordsTakenElsewhere;
    // What every grabbed chord does, by its name, while its grab lasts.
    std::map<std::string, std::function<void()>> grabbedChords;
    // Other programs' windows: what watching them gives first, and the watcher
    // that showOtherWindows() tells of a change.
    std::vector<OtherWindow> otherWindows;
    OtherWindows::Changed otherWindowsWatcher;
    // The installed applications the menus are given, and the watcher that
    // installApplications() tells of a change.
    std::vector<InstalledApplication> applications;
    DesktopEntries::Changed applicationsWatcher;
    std::mutex recording; // held while a call is written down

    // The calls that begin with the given prefix, in order.
    std::vector<std::string> matching(const std::string& prefix) const;
    void clear() { calls.clear(); }
    // From any thread: the start hides the host's windows on a worker.
    void record(const std::string& call);
    // The user presses the chord ("Alt+F1"): what grabbed it runs at once. False
    // when nothing holds it.
    bool press(const std::string& chord);
    // The host's other windows are now these: the watcher hears of it at once.
    void showOtherWindows(std::vector<OtherWindow> windows);
    // The installed applications are now these: the watcher hears of it at once.
    void installApplications(std::vector<InstalledApplication> installed);
};

// A host whose backends all write to `log`.
Host makeRecordingHost(const std::shared_ptr<CallLog>& log);

} // namespace platform

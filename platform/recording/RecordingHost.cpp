/*
 * Builds a Host whose backends write requests down as text in one shared CallLog instead of acting
 * on the machine, and take their answers from its fields. A caller sets those fields, drives the
 * program and reads the calls back by prefix. Events go the other way: backends leave callbacks in
 * the log, and press(), installApplications() and showOtherWindows() run them. A backend that left
 * a callback there takes it out again when it is destroyed.
 */
#include "RecordingHost.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

// Only the start of a call is compared: "grab" also finds "grab refused ...", and an empty prefix
// gives every call. The order is that of recording.
std::vector<std::string> CallLog::matching(const std::string& prefix) const
{
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.rfind(prefix, 0) == 0)
            out.push_back(c);
    return out;
}

void CallLog::record(const std::string& call)
{
    {
        // The lock covers only the append and is let go before onCall runs, so the callback can
        // itself lead to another record(), and finds this call already in the list.
        const std::lock_guard written(recording);
        calls.push_back(call);
    }
    if (onCall)
        onCall(call);
}

// `chord` must be spelt as chordName() gives it, since grab() stores the callback under that name.
// False when nobody holds the chord.
bool CallLog::press(const std::string& chord)
{
    const auto grabbed = grabbedChords.find(chord);
    if (grabbed == grabbedChords.end())
        return false;
    // A copy: what it does may grab again and so replace itself.
    const std::function<void()> pressed = grabbed->second;
    pressed();
    return true;
}

void CallLog::installApplications(std::vector<InstalledApplication> installed)
{
    // The list is replaced before the watcher hears of it, since the watcher gets no list and has
    // to ask applications() for the new one.
    applications = std::move(installed);
    if (applicationsWatcher)
        applicationsWatcher();
}

void CallLog::showOtherWindows(std::vector<OtherWindow> windows)
{
    otherWindows = std::move(windows);
    if (otherWindowsWatcher)
        otherWindowsWatcher(otherWindows);
}

namespace {

using LogPtr = std::shared_ptr<CallLog>;

class RecordingDesktop : public HostDesktop {
public:
    explicit RecordingDesktop(LogPtr log) : log_(std::move(log)) {}
    void setTaskbarVisible(bool v) override { log_->record(v ? "taskbar show" : "taskbar hide"); }
    void setDesktopIconsVisible(bool v) override { log_->record(v ? "desktop-icons show" : "desktop-icons hide"); }
    bool setWallpaper(const std::string& path, WallpaperScope scope) override
    {
        log_->record(std::string("wallpaper ") + (scope == WallpaperScope::Session ? "session " : "persistent ") +
                     path);
        return true;
    }
    void setScreenSaverActive(bool a) override { log_->record(a ? "screensaver on" : "screensaver off"); }

private:
    LogPtr log_;
};

// The kind a host would find for the usual endings.
DocumentKind kindByEnding(const std::string& path)
{
    // Letter case counts, so "a.JPG" is a picture and "a.PNG" is Other.
    const auto endsWith = [&](const char* ending) { return path.ends_with(ending); };
    if (endsWith(".html") || endsWith(".htm"))
        return DocumentKind::Html;
    for (const char* picture : {".png", ".jpg", ".JPG", ".jpeg", ".bmp", ".gif"})
        if (endsWith(picture))
            return DocumentKind::Picture;
    return endsWith(".txt") ? DocumentKind::Text : DocumentKind::Other;
}

class RecordingShell : public ShellOpen {
public:
    explicit RecordingShell(LogPtr log) : log_(std::move(log)) {}
    bool open(const std::string& path) override
    {
        log_->record("open " + path);
        return log_->shellOpens;
    }
    bool openDocument(const std::string& path) override
    {
        log_->record("open document " + path);
        return log_->shellOpens;
    }
    DocumentType documentType(const std::string& path) override
    {
        log_->record("document type " + path);
        return {.kind = kindByEnding(path), .hasProgram = log_->documentPrograms};
    }
    void startOffice(OfficeProgram p) override
    {
        // Indexed by the value of OfficeProgram, so the names must stand in the order of its
        // enumerators, and a new program needs its name here or the read runs past the array.
        static const char* names[] = {"word-processor", "spreadsheet", "presentation"};
        log_->record(std::string("office ") + names[static_cast<int>(p)]);
    }

private:
    LogPtr log_;
};

// Keeps a value twice: as a call, and then in the log's registry map, where the current state can
// be looked up. The call comes first, so an onCall callback still sees the old value.
class RecordingKey : public RegistryKey {
public:
    RecordingKey(LogPtr log, std::string key) : log_(std::move(log)), key_(std::move(key)) {}
    void writeString(const std::string& n, const std::string& d) override
    {
        log_->record("registry string " + key_ + " " + n + "=" + d);
        log_->registry[key_][n] = d;
    }
    void writeInteger(const std::string& n, std::uint32_t d) override
    {
        log_->record("registry integer " + key_ + " " + n + "=" + std::to_string(d));
        log_->registry[key_][n] = std::to_string(d);
    }
    void deleteValue(const std::string& n) override
    {
        log_->record("registry delete " + key_ + " " + n);
        log_->registry[key_].erase(n);
    }

private:
    LogPtr log_;
    std::string key_;
};

class RecordingRegistry : public Registry {
public:
    explicit RecordingRegistry(LogPtr log) : log_(std::move(log)) {}
    std::unique_ptr<RegistryKey> openKey(RegistryRoot root, const std::string& path, bool create) override
    {
        // The path is taken as spelt, with no change of case or backslashes, and existence needs
        // an exact match: having "HKCU\A\B" does not make "HKCU\A" exist.
        std::string key = (root == RegistryRoot::CurrentUser ? "HKCU\\" : "HKLM\\") + path;
        bool exists = log_->registry.count(key) > 0;
        for (const auto& k : log_->existingKeys)
            exists = exists || k == key;
        if (!exists && !create) {
            log_->record("registry missing " + key);
            return nullptr;
        }
        // Enters the key in the map even with no values yet, so a later open without `create`
        // finds it.
        log_->registry[key];
        log_->record("registry open " + key);
        return std::make_unique<RecordingKey>(log_, key);
    }

private:
    LogPtr log_;
};

class RecordingEffects : public WindowEffects {
public:
    explicit RecordingEffects(LogPtr log) : log_(std::move(log)) {}
    bool layeredWindowsAvailable() override { return log_->layered; }
    void setOpacity(WindowHandle w, int alpha) override
    {
        if (log_->recordOpacity)
            log_->record("opacity " + std::to_string(w) + " " + std::to_string(alpha));
    }
    // The length asked for is ignored: realPauseMs replaces it, and at 0 the call returns at once.
    void pause(int) override
    {
        if (log_->realPauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(log_->realPauseMs));
    }
    void markAsPanel(WindowHandle w, ScreenEdge edge) override
    {
        log_->record("panel " + std::to_string(w) + (edge == ScreenEdge::Top ? " top" : " bottom"));
    }
    void markAsNotification(WindowHandle w) override { log_->record("notification " + std::to_string(w)); }

private:
    LogPtr log_;
};

class RecordingPower : public Power {
public:
    explicit RecordingPower(LogPtr log) : log_(std::move(log)) {}
    // Answers at once.
    void request(PowerAction action, Answer answer) override
    {
        log_->record(action == PowerAction::PowerOff ? "power off" : "power reboot");
        // With no refusal text the answer is an empty optional; otherwise the text is passed on.
        // It arrives before request() returns, so the caller must be ready for it by then.
        answer(log_->powerRefusal.empty() ? std::nullopt : std::optional(log_->powerRefusal));
    }

private:
    LogPtr log_;
};

// Grabs last as long as the backend: its chords are let go with it.
class RecordingGlobalKeys : public GlobalKeys {
public:
    explicit RecordingGlobalKeys(LogPtr log) : log_(std::move(log)) {}
    ~RecordingGlobalKeys() override
    {
        for (const std::string& chord : grabbed_)
            log_->grabbedChords.erase(chord);
    }
    bool grab(KeyChord chord, Pressed pressed) override
    {
        const std::string name = chordName(chord);
        if (std::ranges::find(log_->chordsTakenElsewhere, name) != log_->chordsTakenElsewhere.end()) {
            log_->record("grab refused " + name);
            return false;
        }
        log_->record("grab " + name);
        log_->grabbedChords[name] = std::move(pressed);
        // A chord grabbed twice stands here twice, which does no harm: the map keeps the later
        // callback, and the second erase finds nothing.
        grabbed_.push_back(name);
        return true;
    }

private:
    LogPtr log_;
    std::vector<std::string> grabbed_;
};

// Watching is not written down: it changes nothing on the host.
class RecordingOtherWindows : public OtherWindows {
public:
    explicit RecordingOtherWindows(LogPtr log) : log_(std::move(log)) {}
    // The log can outlive this backend, and showOtherWindows() would otherwise call a watcher
    // whose owner may be gone.
    ~RecordingOtherWindows() override { log_->otherWindowsWatcher = nullptr; }
    void watch(Changed changed) override
    {
        log_->otherWindowsWatcher = std::move(changed);
        // The watcher hears the present list at once. showOtherWindows() takes it by value, so
        // passing the log's own list hands over a copy that is then moved back.
        log_->showOtherWindows(log_->otherWindows);
    }
    void activate(WindowHandle w) override { log_->record("window activate " + std::to_string(w)); }
    void minimize(WindowHandle w) override { log_->record("window minimize " + std::to_string(w)); }

private:
    LogPtr log_;
};

// Starting is written down; the lists are the log's.
class RecordingDesktopEntries : public DesktopEntries {
public:
    explicit RecordingDesktopEntries(LogPtr log) : log_(std::move(log)) {}
    ~RecordingDesktopEntries() override { log_->applicationsWatcher = nullptr; }
    std::vector<InstalledApplication> applications() override { return log_->applications; }
    void watch(Changed changed) override { log_->applicationsWatcher = std::move(changed); }
    bool launch(const std::string& id) override
    {
        log_->record("launch " + id);
        // An unknown id is still written down, but answered with false.
        return std::ranges::any_of(log_->applications, [&](const InstalledApplication& a) { return a.id == id; });
    }
    std::vector<std::string> startAutostart() override
    {
        log_->record("autostart");
        return {};
    }

private:
    LogPtr log_;
};

class RecordingDefaultSession : public DefaultSession {
public:
    explicit RecordingDefaultSession(LogPtr log) : log_(std::move(log)) {}
    bool choose(const std::string& session) override
    {
        log_->record("default session " + session);
        return true;
    }
    void forget(const std::string& session) override { log_->record("default session forget " + session); }

private:
    LogPtr log_;
};

} // namespace

// Each backend holds its own share of the log, which must not be null, as they use it unchecked.
Host makeRecordingHost(const std::shared_ptr<CallLog>& log)
{
    Host h;
    h.desktop = std::make_unique<RecordingDesktop>(log);
    h.shell = std::make_unique<RecordingShell>(log);
    h.registry = std::make_unique<RecordingRegistry>(log);
    h.effects = std::make_unique<RecordingEffects>(log);
    h.power = std::make_unique<RecordingPower>(log);
    h.keys = std::make_unique<RecordingGlobalKeys>(log);
    h.otherWindows = std::make_unique<RecordingOtherWindows>(log);
    h.entries = std::make_unique<RecordingDesktopEntries>(log);
    h.defaultSession = std::make_unique<RecordingDefaultSession>(log);
    return h;
}

} // namespace platform

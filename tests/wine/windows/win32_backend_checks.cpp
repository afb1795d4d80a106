// Checks of the host layer's win32 backends against a running Windows desktop
// (under Wine: explorer's virtual desktop). One line per check on standard
// output, "ok", "not ok" or "note" first; the exit code counts the failures.
//
//   win32_backend_checks <folder>
// <folder> holds shell_open_target.exe and desktop_stand_in.exe, and is where
// pictures and markers go.
// The registry values written here are read back from outside by the caller.
#include "platform/FileCopy.h"
#include "platform/Guardian.h"
#include "platform/win32/HiddenWindows.h"
#include "platform/win32/Win32Backends.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::win32;

namespace {

// Raised only in check(). main prints it last and returns it, and the caller reads both.
int failures = 0;

// Records a result and carries on: a failed check never stops the run. A function whose later
// steps need what failed has to return by itself, as checkTaskbar does without a taskbar.
void check(bool holds, const std::string& what)
{
    std::printf("%s - %s\n", holds ? "ok" : "not ok", what.c_str());
    // Flushed line by line, so that the results up to a crash or a hang in a backend are not lost
    // in the buffer.
    std::fflush(stdout);
    failures += holds ? 0 : 1;
}

// Leaves the failure count alone: for facts about the desktop under test that explain a result
// without being one.
void note(const std::string& what)
{
    std::printf("note - %s\n", what.c_str());
    std::fflush(stdout);
}

// Waits up to `seconds` for the condition, pumping this thread's messages.
bool waitFor(const std::function<bool()>& condition, int seconds)
{
    // The unsigned difference stays right when the tick count wraps around: from 4294967000 to 200
    // it gives 496 ms. Comparing against a computed end time would go wrong there.
    for (DWORD start = GetTickCount(); GetTickCount() - start < DWORD(seconds) * 1000;) {
        // Tested before the first sleep, so a condition that already holds costs no time. It is
        // called again and again and must bear that.
        if (condition())
            return true;
        MSG message;
        // Windows made by this thread answer other processes only while it takes its messages.
        // Without this loop a show or hide sent to them from outside would hang or have no effect.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        // Waits are therefore only exact to about 50 ms, and so are the times reported from them.
        Sleep(50);
    }
    // A last look, since the condition may have come true during the final sleep.
    return condition();
}

// Makes a window with no behaviour of its own; the class name is its title too. It shows only if
// the style holds WS_VISIBLE. The caller owns it, and gets null when it could not be made.
HWND plainWindow(const char* className, HWND parent, DWORD style)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, className, className, style, 0, 0, 200, 100, parent, nullptr, windowClass.hInstance,
                           nullptr);
}

// Hides first and shows last, so the taskbar is visible when this returns. guardian::checkAll
// depends on that and gives up without a shown taskbar.
void checkTaskbar(Win32Desktop& desktop)
{
    // The first look at the desktop window makes a desktop start that is not
    // running yet (under Wine: explorer with its taskbar).
    GetDesktopWindow();
    HWND taskbar = nullptr;
    // The lambda keeps the handle while testing it, so afterwards `taskbar` holds the last lookup:
    // the window, or null after 30 seconds without one.
    waitFor([&] { return (taskbar = FindWindowA("Shell_TrayWnd", nullptr)) != nullptr; }, 30);
    check(taskbar != nullptr, "the desktop has a \"Shell_TrayWnd\" taskbar");
    if (!taskbar)
        return;
    // With a taskbar that is hidden already, the next check holds whatever the backend does; the
    // note tells the reader so.
    if (!IsWindowVisible(taskbar))
        note("the taskbar was hidden before the checks");
    desktop.setTaskbarVisible(false);
    check(!IsWindowVisible(taskbar), "setTaskbarVisible(false) hides the taskbar");
    desktop.setTaskbarVisible(true);
    check(IsWindowVisible(taskbar), "setTaskbarVisible(true) shows it again");
}

void checkDesktopIcons(Win32Desktop& desktop)
{
    // Without a "Progman" of the desktop's own, one of ours stands in: the
    // backend's part, finding it and its first child, is checked all the same.
    HWND programManager = FindWindowA("Progman", nullptr);
    if (!programManager) {
        note("the desktop has no \"Progman\" window; checked on a stand-in made here");
        programManager = plainWindow("Progman", nullptr, WS_POPUP);
        // IsWindowVisible asks for a window and all its parents to be visible, hence WS_VISIBLE
        // here and the showing of the parent next.
        plainWindow("SHELLDLL_DefView", programManager, WS_CHILD | WS_VISIBLE);
        ShowWindow(programManager, SW_SHOWNA);
    }
    HWND icons = GetWindow(programManager, GW_CHILD);
    check(icons != nullptr, "\"Progman\" has a child window for the icons");
    if (!icons)
        return;
    desktop.setDesktopIconsVisible(false);
    // Holds whether the child itself or its parent was hidden, as a hidden parent makes the child
    // invisible too.
    check(!IsWindowVisible(icons), "setDesktopIconsVisible(false) hides the icons' window");
    desktop.setDesktopIconsVisible(true);
    check(IsWindowVisible(icons), "setDesktopIconsVisible(true) shows it again");
}

// Read as binary, so line ends compare byte for byte. A file that cannot be opened gives an empty
// string, not an error.
std::string fileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Counts files and folders directly inside, not deeper. A folder that does not exist throws.
std::size_t entriesIn(const std::string& folder)
{
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

// A copy through CopyFileEx: put in place whole, a plain new file written now, and
// nothing left beside it when it is dropped.
void checkFileCopy(const std::string& folder)
{
    // A folder of its own, so that entriesIn() counts nothing but what the copies leave there.
    const std::string copies = folder + "\\copies";
    std::filesystem::create_directory(copies);
    const std::string source = copies + "\\source.bin";
    // Three whole chunks and a last one of 5 bytes, so that both a full and a partly filled chunk
    // are copied.
    const std::string bytes(3 * platform::kCopyChunk + 5, 'c');
    // The unnamed stream closes at the end of this statement. It has to be closed before the file
    // is opened next without sharing.
    std::ofstream(source, std::ios::binary) << bytes;
    // Written long ago, and read-only: neither passes to the copy.
    HANDLE written = CreateFileA(source.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    SYSTEMTIME longAgo{};
    longAgo.wYear = 2001;
    longAgo.wMonth = 1;
    longAgo.wDay = 1;
    FILETIME longAgoTime{};
    SystemTimeToFileTime(&longAgo, &longAgoTime);
    SetFileTime(written, &longAgoTime, &longAgoTime, &longAgoTime);
    CloseHandle(written);
    // Only after the content is written, since a read-only file cannot be opened for writing.
    SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_READONLY);
    const std::string destination = copies + "\\copy.bin";
    // An older file in the way lets the checks tell "not touched yet" from "replaced".
    std::ofstream(destination, std::ios::binary) << "older";

    std::vector<std::int64_t> told;
    {
        // The inner scope ends the pending copy before the folder is counted, so whatever its
        // destructor should remove is gone by then.
        platform::PendingCopy copy(destination);
        // What write() and commit() return tests true on an error, hence the "!" for success here
        // and the plain bool() for the missing source below.
        check(!copy.write(source, [&](std::int64_t copied) { told.push_back(copied); }),
              "a pending copy writes the whole file");
        check(fileText(destination) == "older", "the destination stays as it was until the copy is put in place");
        // Told once a chunk, the totals are one, two and three chunks, then the full size with its
        // 5 extra bytes: four calls. More and smaller steps pass as well.
        check(!told.empty() && told.back() == std::int64_t(bytes.size()) && told.size() >= 4,
              "progress is told in chunks up to the file's size");
        check(!copy.commit(platform::Durability::Flushed, platform::Placing::Replacing),
              "the copy is put in place over the older file");
    }
    check(fileText(destination) == bytes, "the destination holds the source's bytes");
    // The two are source.bin and copy.bin; a temporary file left behind would make three.
    check(entriesIn(copies) == 2, "no file is left beside the copy");
    const DWORD attributes = GetFileAttributesA(destination.c_str());
    check(attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_READONLY),
          "the copy does not take the source's read-only attribute");
    WIN32_FILE_ATTRIBUTE_DATA to{};
    GetFileAttributesExA(destination.c_str(), GetFileExInfoStandard, &to);
    // Above 0 means the copy's time is the later one. Should the query fail, `to` stays zero,
    // which is a time in 1601, and the check fails as it should.
    check(CompareFileTime(&to.ftLastWriteTime, &longAgoTime) > 0, "the copy's time is its writing's, not the source's");

    {
        platform::PendingCopy dropped(copies + "\\dropped.bin");
        // Written but never committed: the end of this scope is all that is left to clean up after
        // it.
        check(!dropped.write(source, {}), "a second pending copy writes");
    }
    check(entriesIn(copies) == 2, "a copy dropped before it is put in place leaves nothing");
    platform::PendingCopy missing(copies + "\\missing.bin");
    check(bool(missing.write(copies + "\\gone.bin", {})), "a missing source is an error");
    // Makes the source writable again; otherwise a second run in the same folder could not write
    // it anew.
    SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The buffer starts zeroed, so a failed query gives an empty string, which matches no picture.
std::string storedWallpaper()
{
    char path[MAX_PATH] = {};
    SystemParametersInfoA(SPI_GETDESKWALLPAPER, MAX_PATH, path, 0);
    return path;
}

// A 2x2 24-bit Windows bitmap.
void writeBitmap(const std::string& path)
{
    const unsigned char bitmap[] = {
        'B', 'M', 70,  0, 0,   0, 0, 0, 0,   0, 54, 0, 0,   0,                      // file header
        40,  0,   0,   0, 2,   0, 0, 0, 2,   0, 0,  0, 1,   0,   24, 0, 0, 0, 0, 0, // info header
        16,  0,   0,   0, 0,   0, 0, 0, 0,   0, 0,  0, 0,   0,   0,  0, 0, 0, 0, 0,
        0,   0,   255, 0, 255, 0, 0, 0, 255, 0, 0,  0, 255, 255, 0,  0, // rows, padded to 4
    };
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bitmap), sizeof bitmap);
}

// The steps build on each other: each leaves the same picture set, under the full path with
// backslashes, so that the refused picture at the end has a known wallpaper to leave in place.
void checkWallpaperAndScreenSaver(Win32Desktop& desktop, const std::string& folder)
{
    const std::string picture = folder + "\\wallpaper.bmp";
    writeBitmap(picture);
    check(desktop.setWallpaper(picture, WallpaperScope::Session), "setWallpaper for the session succeeds");
    check(storedWallpaper() == picture, "the desktop's wallpaper is the picture: " + storedWallpaper());
    // Written with a forward slash, as the desktop builds paths; stored with
    // Windows' own separators.
    const std::string persistent = folder + "/wallpaper.bmp";
    check(desktop.setWallpaper(persistent, WallpaperScope::Persistent), "setWallpaper for good succeeds");
    // The desktop names its pictures relative to its working folder.
    SetCurrentDirectoryA(folder.c_str());
    // The working folder stays changed for the rest of the run, so <folder> must be a full path; a
    // relative one would from here on be looked up below itself.
    check(desktop.setWallpaper(".\\wallpaper.bmp", WallpaperScope::Session) && storedWallpaper() == picture,
          "a relative path is stored whole: " + storedWallpaper());
    // Set for good once more, so that the last accepted setting is a persistent one: the caller
    // reads "Wallpaper" under "Control Panel\Desktop" after this program has ended.
    desktop.setWallpaper(persistent, WallpaperScope::Persistent);
    check(!desktop.setWallpaper(folder + "\\missing.bmp", WallpaperScope::Session), "a missing picture is refused");
    check(storedWallpaper() == picture, "the wallpaper stays after a refused picture");

    // Starts as the opposite of what is expected, and is FALSE again before the second query if
    // the first check held. A query that fails thus shows as a failed check.
    BOOL active = TRUE;
    desktop.setScreenSaverActive(false);
    SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
    check(!active, "setScreenSaverActive(false) turns the screen saver off");
    desktop.setScreenSaverActive(true);
    SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
    check(active, "setScreenSaverActive(true) turns it on again");
}

// Checks only opening and creating here. The values are compared by the caller through "reg
// query", so a changed name or value has to change there as well.
void checkRegistry(Win32Registry& registry)
{
    // The backslashes at both ends are deliberate: the last check below opens the same key without
    // them.
    if (auto key = registry.openKey(RegistryRoot::CurrentUser, "\\Software\\Brambleden Checks\\Values\\", true)) {
        key->writeString("Text", "valore di prova");
        // Above 2147483647, so a value squeezed through a signed 32-bit number would show. The
        // caller expects it as 0xee6b2800.
        key->writeInteger("Number", 4000000000u);
        key->writeString("Removed", "gone soon");
        key->deleteValue("Removed");
        key->deleteValue("Never written"); // quietly nothing to do
        check(true, "a key under HKEY_CURRENT_USER is created and written");
    } else {
        check(false, "a key under HKEY_CURRENT_USER is created");
    }
    // Reports only a failure; that the value arrived is checked by the caller, which looks for
    // "Installed" as 0x1.
    if (auto key = registry.openKey(RegistryRoot::LocalMachine, "Software\\Brambleden Checks", true))
        key->writeInteger("Installed", 1);
    else
        check(false, "a key under HKEY_LOCAL_MACHINE is created");
    check(registry.openKey(RegistryRoot::CurrentUser, "Software\\Brambleden Checks\\Missing", false) == nullptr,
          "a missing key is not opened without create");
    check(registry.openKey(RegistryRoot::CurrentUser, "Software\\Brambleden Checks\\Values", false) != nullptr,
          "an existing key is opened without create");
}

// Learns what was started from the marker file alone: shell_open_target.exe writes "started.txt"
// beside itself, so it must lie in this same folder. The registry serves to set up the file type.
void checkShellOpen(Win32ShellOpen& shell, Win32Registry& registry, const std::string& folder)
{
    const std::string marker = folder + "\\started.txt";
    const auto started = [&] { return GetFileAttributesA(marker.c_str()) != INVALID_FILE_ATTRIBUTES; };
    // Reading once is enough after started() holds, because the target renames the marker into
    // place only when it is complete.
    const auto markerText = [&] {
        std::ifstream in(marker, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string target = folder + "\\shell_open_target.exe";

    // A marker left from an earlier start would make started() true at once; it is deleted before
    // each open() for that reason.
    DeleteFileA(marker.c_str());
    shell.open(target);
    check(waitFor(started, 30), "open() starts a program");
    check(markerText() == "arguments: 0\n", "the program gets no arguments: " + markerText());

    // A document goes to the program its type is associated with.
    const std::string document = folder + "\\letter.bramblecheck";
    std::ofstream(document) << "a document\n";
    // Machine-wide: Wine reads file types from there only.
    const auto association = [&](const std::string& key, const std::string& value) {
        // A key that cannot be opened is passed over in silence; it shows below, when the document
        // starts nothing.
        if (auto opened = registry.openKey(RegistryRoot::LocalMachine, "Software\\Classes\\" + key, true))
            opened->writeString("", value);
    };
    association(".bramblecheck", "BrambledenCheck.Document");
    // The extension leads to the type's name, and that to this command. Windows puts the
    // document's path in place of %1; the quotes keep a path with spaces one argument, as the
    // check for "arguments: 1" needs.
    association("BrambledenCheck.Document\\shell\\open\\command", "\"" + target + "\" \"%1\"");
    DeleteFileA(marker.c_str());
    shell.open(document);
    check(waitFor(started, 30), "open() of a document starts its associated program");
    check(markerText() == "arguments: 1\n" + document + "\n", "the program gets the document: " + markerText());

    // A missing file must neither start anything nor stop here on a dialog.
    DeleteFileA(marker.c_str());
    const DWORD before = GetTickCount();
    shell.open(folder + "\\missing.exe");
    check(GetTickCount() - before < 5000, "open() of a missing file returns at once");
    // Passes only by letting the full two seconds run out, as a program started by mistake needs
    // time to leave its marker.
    check(!waitFor(started, 2), "open() of a missing file starts nothing");
}

void checkWindowEffects(Win32WindowEffects& effects)
{
    check(effects.layeredWindowsAvailable(), "layered windows are available");
    HWND window = plainWindow("BrambledenFadeCheck", nullptr, WS_POPUP | WS_VISIBLE);
    // Values outside 0 to 255 are expected to be brought to the nearer end: 300 gives 255 and -5
    // gives 0. At 255 the window must still be a layered one.
    const struct {
        int asked, expected;
    } cases[] = {{128, 128}, {0, 0}, {300, 255}, {-5, 0}, {255, 255}};
    for (const auto& c : cases) {
        effects.setOpacity(reinterpret_cast<WindowHandle>(window), c.asked);
        // Alpha 0 is also an expected result, so a failed query is told apart by `flags`, which
        // then stays 0 and lacks LWA_ALPHA.
        BYTE alpha = 0;
        DWORD flags = 0;
        const bool layered = GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED;
        GetLayeredWindowAttributes(window, nullptr, &alpha, &flags);
        check(layered && (flags & LWA_ALPHA) && alpha == c.expected,
              "setOpacity(" + std::to_string(c.asked) + ") gives alpha " + std::to_string(alpha));
    }
    DestroyWindow(window);

    LARGE_INTEGER frequency, before, after;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&before);
    effects.pause(100);
    QueryPerformanceCounter(&after);
    // Multiplied before dividing, as whole seconds would otherwise be all that is left: 1001000
    // ticks at 10000000 a second give 100 ms.
    const long long waited = (after.QuadPart - before.QuadPart) * 1000 / frequency.QuadPart;
    // A little under 100 ms is accepted because a sleep is only as fine as the system's timer.
    // There is no upper limit, since a busy machine may wait longer.
    check(waited >= 95, "pause(100) waits 100 ms: " + std::to_string(waited) + " ms");
}

// The guardian, through a stand-in for the desktop started from here.
// The power backend with a stand-in for ExitWindowsEx: nothing is switched off
// here. It sees the flags the backend asks with, and answers as it is told.
namespace power {
// Set by standInExit and put back to 0 by answerTo before each request, so flags from an earlier
// request cannot pass for the present one's.
unsigned askedFlags = 0;
bool standInAgrees = true;

// Handed to the backend in place of ExitWindowsEx and answers in the same way: false on failure,
// with the reason in the thread's last error.
bool standInExit(unsigned flags, unsigned long)
{
    askedFlags = flags;
    if (!standInAgrees)
        SetLastError(ERROR_ACCESS_DENIED);
    return standInAgrees;
}

// Tells whether the privilege is enabled in this process's token, not merely held: an account may
// have it while it is still switched off. Any step that fails counts as "not on".
bool shutdownPrivilegeOn()
{
    HANDLE token = nullptr;
    PRIVILEGE_SET asked{};
    asked.PrivilegeCount = 1;
    BOOL on = FALSE;
    // The steps stop at the first failure, so no later call gets a token that was never opened.
    const bool looked = OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token) &&
                        LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &asked.Privilege[0].Luid) &&
                        PrivilegeCheck(token, &asked, &on);
    if (token)
        CloseHandle(token);
    return looked && on;
}

// The answer to one request, or "(none)" when none came.
std::string answerTo(Win32Power& backend, PowerAction action)
{
    std::string heard = "(none)";
    askedFlags = 0;
    // The answer must come before request() returns, because the callback writes to a local
    // variable. An agreement arrives without a text and becomes an empty string, which differs
    // from "(none)".
    backend.request(action, [&](const std::optional<std::string>& refusal) { heard = refusal.value_or(""); });
    return heard;
}

void checkAll()
{
    Win32Power backend(&standInExit);
    standInAgrees = true;
    // The order around "&&" matters: askedFlags means something only after answerTo() has made the
    // request.
    check(answerTo(backend, PowerAction::PowerOff).empty() && askedFlags == EWX_POWEROFF,
          "switching off asks ExitWindowsEx to power off, and an agreement is no refusal");
    // Looked at after a request was made, so it also needs the backend to leave the privilege on.
    check(shutdownPrivilegeOn(), "the shutdown privilege is switched on before");
    check(answerTo(backend, PowerAction::Reboot).empty() && askedFlags == EWX_REBOOT, "a restart asks to reboot");
    standInAgrees = false;
    const std::string refusal = answerTo(backend, PowerAction::Reboot);
    check(!refusal.empty() && refusal != "(none)", "a refusal carries Windows' reason: \"" + refusal + "\"");
}
} // namespace power

namespace guardian {

// How soon a desktop's end must give the taskbar back.
constexpr int kGiveBackSeconds = 3;
// Both names must match the files the caller copies into the folder; the second is also what
// guardians() looks for among the running processes.
const char* const standInName = "desktop_stand_in.exe";
const char* const guardianName = "brambleden-guardian.exe";

HWND taskbar()
{
    return FindWindowA("Shell_TrayWnd", nullptr);
}

// False for a missing taskbar as well as a hidden one, which is why checkAll() first makes sure
// that there is one.
bool taskbarShown()
{
    return IsWindowVisible(taskbar());
}

bool iconsShown()
{
    HWND programManager = FindWindowA("Progman", nullptr);
    return programManager && IsWindowVisible(GetWindow(programManager, GW_CHILD));
}

// Asks only whether the value is there, not what it holds. One of another type than REG_DWORD
// counts as not noted.
bool noted(HiddenWindow which)
{
    return RegGetValueA(HKEY_CURRENT_USER, kHiddenWindowsKey, hiddenWindowValue(which), RRF_RT_REG_DWORD, nullptr,
                        nullptr, nullptr) == ERROR_SUCCESS;
}

// The running guardians' process ids; with a parent, only those it started.
std::vector<DWORD> guardians(DWORD parent = 0)
{
    std::vector<DWORD> found;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    // Has to be set before the first call; Process32First fails on an entry without its size.
    entry.dwSize = sizeof entry;
    // The names are compared without regard to case, as Windows treats file names.
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (_stricmp(entry.szExeFile, guardianName) == 0 && (parent == 0 || entry.th32ParentProcessID == parent))
            found.push_back(entry.th32ProcessID);
    CloseHandle(snapshot);
    return found;
}

// A time limit of 0 asks for the present state without waiting, so it fits as a condition for
// waitFor.
bool ended(HANDLE process)
{
    return WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
}

// Starts the stand-in; with "wait", returns once its taskbar is hidden and its
// guardian runs. Null when it did not come that far.
HANDLE startStandIn(const std::string& folder, const std::string& mode)
{
    std::string commandLine = "\"" + folder + "\\" + standInName + "\" " + mode;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return nullptr;
    CloseHandle(started.hThread);
    if (mode == "wait" && !waitFor([&] { return !taskbarShown() && !guardians(started.dwProcessId).empty(); }, 30)) {
        TerminateProcess(started.hProcess, 1);
        CloseHandle(started.hProcess);
        return nullptr;
    }
    // The process handle passes to the caller, which must close it.
    return started.hProcess;
}

// Milliseconds until the taskbar shows, or -1 when not within the limit.
int millisecondsUntilShown()
{
    const DWORD start = GetTickCount();
    return waitFor(taskbarShown, kGiveBackSeconds) ? int(GetTickCount() - start) : -1;
}

void checkKilled(const std::string& folder)
{
    HANDLE desktop = startStandIn(folder, "wait");
    check(desktop != nullptr, "a desktop stand-in hides the taskbar and starts its guardian");
    if (!desktop)
        return;
    check(noted(HiddenWindow::Taskbar) && noted(HiddenWindow::DesktopIcons),
          "the hidden taskbar and icons are noted in the registry");
    // A taskbar that shows within this second is a failure; the check passes only when the time
    // runs out.
    check(!waitFor(taskbarShown, 1), "while the desktop runs, its guardian leaves the taskbar hidden");
    TerminateProcess(desktop, 1);
    const int waited = millisecondsUntilShown();
    check(waited >= 0, "TerminateProcess on the desktop: the guardian shows the taskbar again, after " +
                           std::to_string(waited) + " ms");
    check(waitFor(iconsShown, kGiveBackSeconds), "and the desktop icons");
    check(waitFor([] { return guardians().empty(); }, 10), "the guardian ends after giving back");
    // Only after the wait for the guardian's end, so that it has had its time to clear the notes.
    check(!noted(HiddenWindow::Taskbar) && !noted(HiddenWindow::DesktopIcons), "nothing stays noted as hidden");
    CloseHandle(desktop);
}

void checkNormalEnd(const std::string& folder)
{
    HANDLE desktop = startStandIn(folder, "end");
    DWORD exitCode = 1;
    // Exit code 0 is the proof that the taskbar was hidden at all: the guardian may have shown it
    // again before this process could look.
    check(desktop && waitFor([&] { return ended(desktop); }, 30) && GetExitCodeProcess(desktop, &exitCode) &&
              exitCode == 0,
          "a desktop stand-in hides the taskbar and ends");
    const int waited = millisecondsUntilShown();
    check(waited >= 0,
          "a normal end without giving back: the guardian shows the taskbar, after " + std::to_string(waited) + " ms");
    waitFor([] { return guardians().empty(); }, 10);
    if (desktop)
        CloseHandle(desktop);
}

// A desktop stand-in that hid the taskbar, then was killed together with its
// guardian; false when it could not be started.
bool killedWithItsGuardian(const std::string& folder)
{
    HANDLE desktop = startStandIn(folder, "wait");
    if (!desktop) {
        check(false, "a desktop stand-in hides the taskbar and starts its guardian");
        return false;
    }
    // The guardian dies first, so nobody gives the taskbar back at the desktop's end.
    for (DWORD id : guardians(GetProcessId(desktop)))
        if (HANDLE guardian = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id)) {
            TerminateProcess(guardian, 1);
            // TerminateProcess returns before the process is gone. Without this wait the guardian
            // might still notice the desktop's end and give the taskbar back.
            waitFor([&] { return ended(guardian); }, 10);
            CloseHandle(guardian);
        }
    TerminateProcess(desktop, 1);
    waitFor([&] { return ended(desktop); }, 10);
    CloseHandle(desktop);
    // The state both callers start from: a hidden taskbar, its note still in the registry and
    // nobody left to act on it.
    check(!taskbarShown() && noted(HiddenWindow::Taskbar), "with its guardian gone too, the taskbar stays hidden");
    return true;
}

// The backend passed in belongs to this process and did not hide this taskbar itself; the process
// that did is dead.
void checkLaterRunGivesBack(const std::string& folder, Win32Desktop& laterRun)
{
    if (!killedWithItsGuardian(folder))
        return;
    laterRun.setTaskbarVisible(true);
    laterRun.setDesktopIconsVisible(true);
    check(taskbarShown() && iconsShown(), "a later run's \"Return to Windows\" gives back what the killed one hid");
    check(!noted(HiddenWindow::Taskbar) && !noted(HiddenWindow::DesktopIcons), "and clears the notes");
}

void checkGiveBackCommand(const std::string& folder)
{
    if (!killedWithItsGuardian(folder))
        return;
    giveBackHostDesktop();
    check(taskbarShown() && iconsShown(), "\"--give-back\" gives back what a killed desktop hid");
    check(!noted(HiddenWindow::Taskbar) && !noted(HiddenWindow::DesktopIcons), "and clears the notes");
    // The first call cleared the notes, so this one finds nothing to give back and must leave the
    // shown windows as they are.
    giveBackHostDesktop();
    check(taskbarShown() && iconsShown(), "a second \"--give-back\" with nothing noted changes nothing");
}

void checkOnlyNotedGivenBack(const std::string& folder)
{
    // Hidden by somebody else: neither noted by the desktop nor shown by its guardian.
    ShowWindow(taskbar(), SW_HIDE);
    HANDLE desktop = startStandIn(folder, "end");
    // Waits for the guardian too: only once it has ended is it certain that it will not show the
    // taskbar any more.
    check(desktop && waitFor([&] { return ended(desktop); }, 30) && waitFor([] { return guardians().empty(); }, 10),
          "a desktop stand-in and its guardian end");
    check(!taskbarShown() && !noted(HiddenWindow::Taskbar),
          "a taskbar the desktop found hidden is neither noted nor shown by the guardian");
    // Undone by hand, as nobody else gives back a taskbar that was never noted.
    ShowWindow(taskbar(), SW_SHOWNA);
    if (desktop)
        CloseHandle(desktop);
}

// Each check expects a shown taskbar at its start and leaves one behind, so one that fails halfway
// can make those after it fail too. With a taskbar hidden from the beginning, "hidden" would prove
// nothing.
void checkAll(const std::string& folder, Win32Desktop& desktop)
{
    if (!taskbar() || !taskbarShown()) {
        check(false, "a shown taskbar for the guardian checks");
        return;
    }
    checkKilled(folder);
    checkNormalEnd(folder);
    checkLaterRunGivesBack(folder, desktop);
    checkGiveBackCommand(folder);
    checkOnlyNotedGivenBack(folder);
}

} // namespace guardian

// The global keys, pressed through SendInput as the keyboard would press them.
namespace keys {

// Sends the keys of `down` in order, then releases those of `up` in order. Alt+F1 is thus Alt
// down, F1 down, F1 up, Alt up: the modifier must come first and leave last.
void send(const std::vector<WORD>& down, const std::vector<WORD>& up)
{
    std::vector<INPUT> inputs;
    for (const auto& [keys, flags] : {std::pair{&down, DWORD{0}}, std::pair{&up, DWORD{KEYEVENTF_KEYUP}}})
        for (WORD key : *keys) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = key;
            input.ki.dwFlags = flags;
            inputs.push_back(input);
        }
    // One call for the whole chord, so no other input can come between its keys.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Another program's hot key: the same chord registered first by a window of its own.
void checkTakenChord(Win32GlobalKeys& keys, HWND other)
{
    // Registered before the backend asks, as Windows gives a chord to the first who registers it
    // and refuses the next.
    const bool held = RegisterHotKey(other, 1, MOD_ALT | MOD_NOREPEAT, VK_F2);
    std::ostringstream said;
    std::streambuf* standardError = std::cerr.rdbuf(said.rdbuf());
    const bool grabbed = keys.grab({Modifiers::Alt, Key::F2}, [] {});
    // Put back straight after the grab: `said` is local, and std::cerr must not keep writing to
    // its buffer once it is gone.
    std::cerr.rdbuf(standardError);
    check(held && !grabbed, "a chord another window holds is refused");
    // Compares the whole line, so a change to the backend's wording has to be made here as well.
    check(said.str() == "brambleden: Alt+F2 is already taken by another program; the desktop goes on without it\n",
          "with one line on standard error: " + said.str());
    // One refused chord must not keep the same backend from registering another.
    check(keys.grab({Modifiers::Super | Modifiers::Shift, letterKey('D')}, [] {}), "the others still register");
    UnregisterHotKey(other, 1);
}

void checkAll()
{
    // Never shown; it only serves as the owner of the rival hot keys.
    HWND other = plainWindow("BrambledenOtherHotKeys", nullptr, WS_POPUP);
    {
        // The scope is part of the test: its end destroys the backend, and only then can the check
        // after it find Alt+F1 free.
        Win32GlobalKeys keys;
        int presses = 0;
        check(keys.grab({Modifiers::Alt, Key::F1}, [&] { ++presses; }), "grab(Alt+F1) registers a hot key");
        send({VK_MENU, VK_F1}, {VK_F1, VK_MENU});
        check(waitFor([&] { return presses == 1; }, 10), "pressing Alt+F1 runs what grabbed it");
        send({VK_CONTROL, VK_F1}, {VK_F1, VK_CONTROL});
        check(!waitFor([&] { return presses != 1; }, 1), "Ctrl+F1 is another chord");
        // A held key's repeats are left out by Windows (MOD_NOREPEAT); Wine counts a
        // key sent down again without coming up as a new press, so this is only noted.
        send({VK_MENU, VK_F1, VK_F1, VK_F1}, {VK_F1, VK_MENU});
        // Gives late presses up to two seconds to arrive; the outcome goes unchecked on purpose.
        waitFor([&] { return presses > 2; }, 2);
        // Takes off the one press counted earlier: a total of 2 is noted as 1 press, a total of 4
        // as 3.
        note("Alt+F1 held down through two repeats: " + std::to_string(presses - 1) + " press(es)");
        checkTakenChord(keys, other);
    }
    check(RegisterHotKey(other, 2, MOD_ALT, VK_F1), "once the backend ends, its chords are free for others");
    UnregisterHotKey(other, 2);
    DestroyWindow(other);
}

} // namespace keys

} // namespace

// The taskbar check comes first because it waits for the desktop to start, and the later ones need
// it running. One Win32Desktop serves them all, up to the guardian checks.
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::printf("usage: win32_backend_checks <folder>\n");
        return 100;
    }
    const std::string folder = argv[1];
    Win32Desktop desktop;
    Win32Registry registry;
    Win32ShellOpen shell;
    Win32WindowEffects effects;

    checkTaskbar(desktop);
    checkDesktopIcons(desktop);
    checkWallpaperAndScreenSaver(desktop, folder);
    checkRegistry(registry);
    checkFileCopy(folder);
    checkShellOpen(shell, registry, folder);
    checkWindowEffects(effects);
    power::checkAll();
    guardian::checkAll(folder, desktop);
    keys::checkAll();
    // The caller looks for exactly "0 failed" on a line of its own besides exit code 0. Linux
    // keeps only the low 8 bits of an exit code, so 256 failures would read as 0 there.
    std::printf("%d failed\n", failures);
    return failures;
}

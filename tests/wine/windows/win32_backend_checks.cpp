// Checks of the host layer's win32 backends against a running Windows desktop
// (under Wine: explorer's virtual desktop). One line per check on standard
// output, "ok", "not ok" or "note" first; the exit code counts the failures.
//
//   win32_backend_checks <folder>
// <folder> holds shell_open_target.exe and is where pictures and markers go.
// The registry values written here are read back from outside by the caller.
#include "platform/win32/Win32Backends.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace platform;
using namespace platform::win32;

namespace {

int failures = 0;

void check(bool holds, const std::string& what)
{
    std::printf("%s - %s\n", holds ? "ok" : "not ok", what.c_str());
    std::fflush(stdout);
    failures += holds ? 0 : 1;
}

void note(const std::string& what)
{
    std::printf("note - %s\n", what.c_str());
    std::fflush(stdout);
}

// Waits up to `seconds` for the condition, pumping this thread's messages.
bool waitFor(const std::function<bool()>& condition, int seconds)
{
    for (DWORD start = GetTickCount(); GetTickCount() - start < DWORD(seconds) * 1000;) {
        if (condition())
            return true;
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        Sleep(50);
    }
    return condition();
}

HWND plainWindow(const char* className, HWND parent, DWORD style)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, className, className, style, 0, 0, 200, 100, parent, nullptr,
                           windowClass.hInstance, nullptr);
}

void checkTaskbar(Win32Desktop& desktop)
{
    // The first look at the desktop window makes a desktop start that is not
    // running yet (under Wine: explorer with its taskbar).
    GetDesktopWindow();
    HWND taskbar = nullptr;
    waitFor([&] { return (taskbar = FindWindowA("Shell_TrayWnd", nullptr)) != nullptr; }, 30);
    check(taskbar != nullptr, "the desktop has a \"Shell_TrayWnd\" taskbar");
    if (!taskbar)
        return;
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
        plainWindow("SHELLDLL_DefView", programManager, WS_CHILD | WS_VISIBLE);
        ShowWindow(programManager, SW_SHOWNA);
    }
    HWND icons = GetWindow(programManager, GW_CHILD);
    check(icons != nullptr, "\"Progman\" has a child window for the icons");
    if (!icons)
        return;
    desktop.setDesktopIconsVisible(false);
    check(!IsWindowVisible(icons), "setDesktopIconsVisible(false) hides the icons' window");
    desktop.setDesktopIconsVisible(true);
    check(IsWindowVisible(icons), "setDesktopIconsVisible(true) shows it again");
}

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
        'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,               // file header
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, // info header
        16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 0,     // rows, padded to 4
    };
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bitmap), sizeof bitmap);
}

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
    check(desktop.setWallpaper(".\\wallpaper.bmp", WallpaperScope::Session)
              && storedWallpaper() == picture, "a relative path is stored whole: " + storedWallpaper());
    desktop.setWallpaper(persistent, WallpaperScope::Persistent);
    check(!desktop.setWallpaper(folder + "\\missing.bmp", WallpaperScope::Session), "a missing picture is refused");
    check(storedWallpaper() == picture, "the wallpaper stays after a refused picture");

    BOOL active = TRUE;
    desktop.setScreenSaverActive(false);
    SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
    check(!active, "setScreenSaverActive(false) turns the screen saver off");
    desktop.setScreenSaverActive(true);
    SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
    check(active, "setScreenSaverActive(true) turns it on again");
}

void checkRegistry(Win32Registry& registry)
{
    if (auto key = registry.openKey(RegistryRoot::CurrentUser, "\\Software\\Brambleden Checks\\Values\\", true)) {
        key->writeString("Text", "valore di prova");
        key->writeInteger("Number", 4000000000u);
        key->writeString("Removed", "gone soon");
        key->deleteValue("Removed");
        key->deleteValue("Never written"); // quietly nothing to do
        check(true, "a key under HKEY_CURRENT_USER is created and written");
    } else {
        check(false, "a key under HKEY_CURRENT_USER is created");
    }
    if (auto key = registry.openKey(RegistryRoot::LocalMachine, "Software\\Brambleden Checks", true))
        key->writeInteger("Installed", 1);
    else
        check(false, "a key under HKEY_LOCAL_MACHINE is created");
    check(registry.openKey(RegistryRoot::CurrentUser, "Software\\Brambleden Checks\\Missing", false) == nullptr,
          "a missing key is not opened without create");
    check(registry.openKey(RegistryRoot::CurrentUser, "Software\\Brambleden Checks\\Values", false) != nullptr,
          "an existing key is opened without create");
}

void checkShellOpen(Win32ShellOpen& shell, Win32Registry& registry, const std::string& folder)
{
    const std::string marker = folder + "\\started.txt";
    const auto started = [&] { return GetFileAttributesA(marker.c_str()) != INVALID_FILE_ATTRIBUTES; };
    const auto markerText = [&] {
        std::ifstream in(marker, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string target = folder + "\\shell_open_target.exe";

    DeleteFileA(marker.c_str());
    shell.open(target);
    check(waitFor(started, 30), "open() starts a program");
    check(markerText() == "arguments: 0\n", "the program gets no arguments: " + markerText());

    // A document goes to the program its type is associated with.
    const std::string document = folder + "\\letter.bramblecheck";
    std::ofstream(document) << "a document\n";
    // Machine-wide: Wine reads file types from there only.
    const auto association = [&](const std::string& key, const std::string& value) {
        if (auto opened = registry.openKey(RegistryRoot::LocalMachine, "Software\\Classes\\" + key, true))
            opened->writeString("", value);
    };
    association(".bramblecheck", "BrambledenCheck.Document");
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
    check(!waitFor(started, 2), "open() of a missing file starts nothing");
}

void checkWindowEffects(Win32WindowEffects& effects)
{
    check(effects.layeredWindowsAvailable(), "layered windows are available");
    HWND window = plainWindow("BrambledenFadeCheck", nullptr, WS_POPUP | WS_VISIBLE);
    const struct {
        int asked, expected;
    } cases[] = {{128, 128}, {0, 0}, {300, 255}, {-5, 0}, {255, 255}};
    for (const auto& c : cases) {
        effects.setOpacity(reinterpret_cast<WindowHandle>(window), c.asked);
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
    const long long waited = (after.QuadPart - before.QuadPart) * 1000 / frequency.QuadPart;
    check(waited >= 95, "pause(100) waits 100 ms: " + std::to_string(waited) + " ms");
}

} // namespace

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
    checkShellOpen(shell, registry, folder);
    checkWindowEffects(effects);
    std::printf("%d failed\n", failures);
    return failures;
}

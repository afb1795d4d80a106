// Runs the check program of the host layer's win32 backends under Wine, on a
// private Xvfb where Wine shows its desktop (explorer with a taskbar) in a
// window, then reads the registry values it wrote back with Wine's "reg".
//
//   test_win32_backends_wine <wine64> <wineserver> <checks.exe> <shell_open_target.exe> <desktop_stand_in.exe>
#include "ChildProcess.h"
#include "WinePrefix.h"
#include "support/PrivateXvfb.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

using namespace winetest;

namespace {

// Wine's desktop in a window of this size, with explorer's taskbar in it.
constexpr int kDesktopWidth = 1024;
constexpr int kDesktopHeight = 768;
const std::string kDesktopName = "shell";

int failures = 0;

void expectTrue(const std::string& what, bool holds)
{
    std::cout << (holds ? "ok - " : "not ok - ") << what << "\n";
    failures += holds ? 0 : 1;
}

std::string withoutCarriageReturns(std::string text)
{
    std::erase(text, '\r');
    return text;
}

// Runs a program in the prefix to its end; its output, with LF line ends.
pagegrab_test::ChildResult runInPrefix(const WinePrefix& prefix, const std::vector<std::string>& command,
                                       std::chrono::seconds timeLimit = std::chrono::seconds(120))
{
    pagegrab_test::ChildResult result =
        pagegrab_test::RunningChild(prefix.command(command), prefix.scratch()).finish(timeLimit);
    result.output = withoutCarriageReturns(result.output);
    return result;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

void expectValue(const WinePrefix& prefix, const std::string& key, const std::string& line)
{
    const auto query = runInPrefix(prefix, {"reg", "query", key});
    expectTrue("reg query \"" + key + "\" shows \"" + line + "\"", query.exitCode == 0 && contains(query.output, line));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 7) {
        std::cout << "usage: test_win32_backends_wine <wine64> <wineserver> <checks.exe> <shell_open_target.exe>"
                     " <desktop_stand_in.exe> <brambleden-guardian.exe>\n";
        return EXIT_FAILURE;
    }
    testsupport::PrivateXvfb xvfb(kDesktopWidth, kDesktopHeight);
    if (!xvfb.ok()) {
        std::cout << "FAIL: no private Xvfb\n";
        return EXIT_FAILURE;
    }
    ::setenv("DISPLAY", xvfb.display().c_str(), 1);
    const WinePrefix prefix(argv[1], argv[2]);
    if (!prefix.ok()) {
        std::cout << "FAIL: " << prefix.error() << "\n";
        return EXIT_FAILURE;
    }
    std::cout << "Wine prefix " << prefix.path() << ", display " << xvfb.display() << "\n";

    // Every program of the prefix joins one virtual desktop with the shell's
    // taskbar, instead of placing its windows straight on the X screen.
    const std::string explorerKey = "HKCU\\Software\\Wine\\Explorer";
    runInPrefix(prefix, {"reg", "add", explorerKey, "/v", "Desktop", "/d", kDesktopName, "/f"});
    runInPrefix(prefix, {"reg", "add", explorerKey + "\\Desktops", "/v", kDesktopName, "/d",
                         std::to_string(kDesktopWidth) + "x" + std::to_string(kDesktopHeight), "/f"});

    std::filesystem::copy_file(argv[4], prefix.scratch() / "shell_open_target.exe");
    std::filesystem::copy_file(argv[5], prefix.scratch() / "desktop_stand_in.exe");
    std::filesystem::copy_file(argv[6], prefix.scratch() / "brambleden-guardian.exe"); // beside it, as installed
    const auto checks =
        runInPrefix(prefix, {argv[3], WinePrefix::windowsPath(prefix.scratch())}, std::chrono::seconds(240));
    std::cout << checks.output;
    expectTrue("the checks under Wine pass (exit code " + std::to_string(checks.exitCode) + ")",
               checks.exitCode == 0 && contains(checks.output, "\n0 failed\n"));

    const std::string checksKey = "Software\\Brambleden Checks";
    expectValue(prefix, "HKCU\\" + checksKey + "\\Values", "Text    REG_SZ    valore di prova");
    expectValue(prefix, "HKCU\\" + checksKey + "\\Values", "Number    REG_DWORD    0xee6b2800");
    const auto removed = runInPrefix(prefix, {"reg", "query", "HKCU\\" + checksKey + "\\Values", "/v", "Removed"});
    expectTrue("a deleted value is gone", removed.exitCode != 0 && !contains(removed.output, "gone soon"));
    expectValue(prefix, "HKLM\\" + checksKey, "Installed    REG_DWORD    0x1");
    expectValue(prefix, "HKCU\\Control Panel\\Desktop",
                "Wallpaper    REG_SZ    " + WinePrefix::windowsPath(prefix.scratch() / "wallpaper.bmp"));

    std::cout << (failures == 0 ? "PASS\n" : "FAIL\n");
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

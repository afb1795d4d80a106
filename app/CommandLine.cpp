#include "CommandLine.h"

#include "platform/Guardian.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

namespace {
constexpr const char* kHelpOption = "--help";
constexpr const char* kVersionOption = "--version";
constexpr const char* kServicesOption = "--services";

// Qt's own options, which Qt also takes with two dashes; some carry "=value".
// clang-format off
constexpr std::array<std::string_view, 24> kQtOptions = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle",
    "qwindowicon", "reverse", "session", "display", "geometry", "title", "icon", "name", "visual",
    "nograb", "dograb", "testability", "style", "stylesheet", "widgetcount", "qmljsdebugger", "dialogs",
    "fontengine",
};
// clang-format on

bool isQtOption(std::string_view option)
{
    const std::string_view name = option.substr(2); // after the two dashes
    return std::ranges::find(kQtOptions, name.substr(0, name.find('='))) != kQtOptions.end();
}

constexpr const char* kHelp = R"(Usage: brambleden [OPTION]...
A desktop that stands in for the host's own while it runs: a top panel with the
Applications, Places and System menus and a clock, a bottom panel with a
taskbar and four desktops, desktop icons, and its own file manager, text
editor, calculator, games, picture viewer, paint program and web browser.

Options:
  --help       show this help and exit
  --version    show the version and exit
  --give-back  show again the host's panels and desktop icons that a desktop
               which did not end normally left hidden, and exit
  --services   offer the session's notification server and tray (in the top
               panel) over another desktop too; where that desktop's own run,
               they keep their place
Qt's own options (-platform, -display, -style...) are passed on to Qt.

Where it keeps its files:
  Run from its program folder (the working directory or the executable's
  folder, holding icone/, System/ and Users/), everything stays in that folder:
  the user's files in Users/User1/Home/, the settings in System/settings/.
  Installed (as /usr/bin/brambleden), it reads its pictures and defaults from
  share/brambleden/ beside bin/, keeps its settings in
  $XDG_CONFIG_HOME/brambleden/ (~/.config/brambleden/), the stored web pages in
  $XDG_DATA_HOME/brambleden/Web/ and downloaded pages in
  $XDG_CACHE_HOME/brambleden/; the user's files are the home folder and its
  XDG user folders (Documents, Pictures, Music...), and removed files go to the
  freedesktop.org Trash that other programs share. "Shutdown Computer" and
  "Restart Computer" then ask systemd's logind.

Environment:
  BRAMBLEDEN_SESSION=1  set by brambleden-session: the desktop is the log-in
                        session itself: it hides no other desktop, offers the
                        notification server and the tray, and "Return to
                        Windows" ends the session (logs out).
)";
} // namespace

CommandLine readCommandLine(int argc, const char* const argv[])
{
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with("--") || argument == "--" || isQtOption(argument))
            continue;
        if (argument == kServicesOption) {
            line.services = true;
            continue;
        }
        if (argument == kHelpOption)
            line.request = CommandLineRequest::Help;
        else if (argument == kVersionOption)
            line.request = CommandLineRequest::Version;
        else if (argument == platform::kGiveBackArgument)
            line.request = CommandLineRequest::GiveBack;
        else
            line = {.request = CommandLineRequest::UnknownOption, .unknownOption = std::string(argument)};
        return line;
    }
    return line;
}

int answerCommandLine(const CommandLine& line, std::ostream& out, std::ostream& err)
{
    constexpr int kUsageError = 2;
    switch (line.request) {
    case CommandLineRequest::Help:
        out << kHelp;
        return 0;
    case CommandLineRequest::Version:
        out << "brambleden " BRAMBLEDEN_VERSION "\n";
        return 0;
    case CommandLineRequest::UnknownOption:
        err << "brambleden: unrecognized option '" << line.unknownOption << "'\n"
            << "Try 'brambleden --help'.\n";
        return kUsageError;
    case CommandLineRequest::RunDesktop:
    case CommandLineRequest::GiveBack:
        break;
    }
    return 0;
}

bool offersServices(const CommandLine& line, HostSession session)
{
    return line.services || session == HostSession::LogIn;
}

HostSession hostSessionOf(const char* sessionVariable)
{
    return sessionVariable && std::string_view(sessionVariable) == "1" ? HostSession::LogIn : HostSession::OverHost;
}

#pragma once
// What "OK" in the launcher starts for the text in its path field. The text is
// taken exactly as typed: no trimming, no splitting into program and arguments,
// no command shell in between. Deciding starts nothing; the window hands the
// plan to the host layer.
#include <QString>
#include <QStringList>

struct LaunchPlan {
    enum class Kind {
        StartProgram,     // start `program` with `arguments`
        OpenWithHostShell // hand `file` to the host shell's "open"
    };
    Kind kind = Kind::OpenWithHostShell;
    QString program;
    QStringList arguments;
    QString file;
};

// What the host offers for starting things.
struct LaunchHost {
    bool windowsShell = false; // the Windows shell opens any text itself
    QString wine;              // the Wine program, empty when Wine is not installed
};

// The host this runs on.
LaunchHost currentLaunchHost();

// Under the Windows shell the text always goes to the shell, which reports its own
// failures. Elsewhere a Windows program (".exe") is started through Wine when Wine
// is installed and anything else, or an ".exe" without Wine, is opened by the host
// shell; a text that names nothing raises EError.
LaunchPlan planLaunch(const QString& typed, const LaunchHost& host);

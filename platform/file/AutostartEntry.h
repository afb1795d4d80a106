#pragma once
// XDG autostart entries: programs the user's desktop session starts at log-in,
// one ".desktop" file each in $XDG_CONFIG_HOME/autostart (by default
// ~/.config/autostart).
#include <QString>
#include <QStringList>

namespace platform::file {

struct AutostartEntry {
    QString fileName;              // "brambleden.desktop"
    QString name;                  // shown by the session's settings
    QString program;               // absolute
    QStringList arguments = {};    // passed as they are
    QString workingDirectory = {}; // empty: the session's own
};

QString autostartPath(const QString& fileName);

// Written whole or not at all; false when it could not be written.
bool writeAutostartEntry(const AutostartEntry& entry);

void removeAutostartEntry(const QString& fileName);

} // namespace platform::file

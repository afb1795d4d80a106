#pragma once
// Which XDG autostart entries a log-in session looks at: every "*.desktop" in the
// "autostart" folder of each configuration folder, the user's own before the
// system's; an entry hides any of the same file name in a later folder, so a user
// turns a system entry off with a "Hidden=true" file of its name.
#include <QString>
#include <QStringList>

namespace platform::file {

// `configFolders` most important first ($XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS);
// answers the entries' paths, in that order and by name within a folder.
QStringList autostartFiles(const QStringList& configFolders);

// The configuration folders of this session, most important first.
QStringList sessionConfigFolders();

} // namespace platform::file

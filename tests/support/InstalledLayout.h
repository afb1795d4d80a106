#pragma once
// An installed desktop's places for a test: a data folder laid out as an install
// lays it out (<root>/share/brambleden/, the executable's folder <root>/bin/), a
// home of its own with XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME below it
// and a user-dirs.dirs that puts Documents and Pictures where the defaults would
// not, and an empty working directory that is no program folder. The environment
// is set before anything asks QStandardPaths, and restored when the fixture goes.
#include "base/core/Places.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <optional>

class InstalledLayout {
public:
    InstalledLayout();
    ~InstalledLayout();
    InstalledLayout(const InstalledLayout&) = delete;
    InstalledLayout& operator=(const InstalledLayout&) = delete;

    QString executableFolder() const { return root_.filePath("bin"); }
    QString dataFolder() const { return root_.filePath("share/brambleden") + '/'; }
    // A path below the home folder ("Papers/letter.txt").
    QString home(const QString& relative = {}) const { return home_.filePath(relative); }
    PlaceMap map() const { return PlaceMap::installed(dataFolder()); }

    // Every file below the install root with its bytes: equal before and after a
    // run when nothing was written there.
    QMap<QString, QByteArray> installedFiles() const;

private:
    void setEnvironment(const char* name, const QString& value);

    QTemporaryDir root_;
    QTemporaryDir home_;
    QTemporaryDir work_;
    QString previousDir_;
    QMap<QByteArray, std::optional<QByteArray>> savedEnvironment_;
};

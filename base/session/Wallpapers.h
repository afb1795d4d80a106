#pragma once
// The pictures of Desktop 1 to 4: file names (no folder) kept in the wallpaper list
// file, one line per desktop. A name is looked for in the user's pictures folder
// first, then among the pictures that come with the desktop. Until the list is
// read, and for the lines it lacks, the desktops show the pictures that come with
// the desktop.
#include "base/core/TextFile.h"

#include <QStringList>

#include <array>

class PlaceMap;

class Wallpapers {
public:
    static constexpr int kDesktops = 4;
    // The desktop whose picture is on the screen from the start.
    static constexpr int kStartDesktop = 2;

    // The pictures folder and the list file are the map's.
    explicit Wallpapers(const PlaceMap& places);

    // Reads the wallpaper list file: line k names Desktop k's picture. Lines past the
    // fourth are ignored, missing lines leave their desktops as they were.
    void read();
    // The lines of a list file, read as read() reads them: the first four, and no
    // name longer than a path (a longer line is cut there and then fails to load
    // like any missing picture); a huge file costs nothing past line 4.
    static constexpr LineLimits kListLimits{.maxLines = kDesktops, .maxLineBytes = 4096};
    // Line k names Desktop k's picture; missing lines leave their desktops as they were.
    void takeLines(const QStringList& lines);
    // Writes the four names back, one per line, replacing the file as a whole.
    void write() const;

    // Desktop 1 to 4.
    const QString& name(int desktop) const { return names_.at(static_cast<std::size_t>(desktop - 1)); }
    void setName(int desktop, const QString& name) { names_.at(static_cast<std::size_t>(desktop - 1)) = name; }
    // The picture of the desktop's name (see pictureFile()).
    QString picture(int desktop) const { return pictureFile(name(desktop)); }
    // The user's picture of this name when there is one, else the desktop's own of
    // that name when there is one, else the user's (which then fails to load).
    QString pictureFile(const QString& name) const;
    // Every entry of the user's pictures folder, in the order the folder gives them,
    // then those of the desktop's own pictures not already named: each name once.
    QStringList pictureNames() const;

private:
    QString picturesFolder_;
    QString dataPicturesFolder_;
    QString listFile_;
    std::array<QString, kDesktops> names_;
};

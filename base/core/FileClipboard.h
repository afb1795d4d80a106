#pragma once
// The file picked with Copy or Cut in a folder or Trash window, for Paste. The
// session holds the one every window shares.
#include <QString>
struct FileClipboard {
    QString path;            // full path of the picked file, as the window built it
    QString name;            // its bare name
    bool cut = false;        // true when the pick was Cut (a move)
    QString pathOnHost = {}; // the picked file as the host's file system names it (see hostPath())
};

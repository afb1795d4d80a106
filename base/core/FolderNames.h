#pragma once
// A name typed into a program for one of its files stands for a file inside the
// program's folder: the folder followed by the name. Both "/" and "\" lead into
// sub-folders and ".." steps are followed as long as they stay inside; a name that
// climbs out, starts afresh at a root, or names a drive leaves the folder.
#include <QString>

// Whether the name leads to an entry below the folder (not to the folder itself).
bool leadsIntoFolder(const QString& name);

// The error text for a name that does not:
// "<refusal> "<path>": the name must lead into the <folder>".
QString outsideFolderText(const QString& refusal, const QString& path, const QString& folder);

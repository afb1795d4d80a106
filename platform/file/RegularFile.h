#pragma once
// Opening a file for reading only when it is a regular file. A pipe or a device
// put in a file's place is never opened: opening or reading one could wait until
// some other program writes to it, with the interface thread waiting too.
#include <QFile>

namespace platform::file {

// Opens `file` (its name set) for reading; false when it is no regular file or
// cannot be opened.
bool openRegularFile(QFile& file);

} // namespace platform::file

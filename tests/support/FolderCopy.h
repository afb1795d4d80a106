#pragma once
// Copies a folder with everything below it, hidden entries included: a test's own
// copy of the program folder to run the desktop in.
#include <QString>

namespace testsupport {
void copyFolder(const QString& from, const QString& to);
} // namespace testsupport

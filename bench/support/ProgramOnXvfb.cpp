/*
 * Starts the display first and copies the program folder only once it runs, so a failed object
 * holds no copy.
 */
#include "ProgramOnXvfb.h"

#include "support/FolderCopy.h"

#include <cstdio>

namespace benchsupport {

ProgramOnXvfb::ProgramOnXvfb() : xvfb_(1280, 1024)
{
    if (!xvfb_.ok()) {
        std::fputs("could not start a private Xvfb\n", stderr);
        return;
    }
    xvfb_.makeCurrent();
    testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder());
}

} // namespace benchsupport

#pragma once
// What the desktop benchmarks start from: a private 1280x1024 Xvfb that this
// process and its children use, and a copy of the program folder in a scratch
// folder of its own, both gone with the object.
#include "support/PrivateXvfb.h"

#include <QString>
#include <QTemporaryDir>

namespace benchsupport {

class ProgramOnXvfb {
public:
    // Says on the error output when the server cannot be started (then !ok()).
    ProgramOnXvfb();

    bool ok() const { return xvfb_.ok(); }
    const testsupport::PrivateXvfb& xvfb() const { return xvfb_; }
    // The copied program folder.
    QString folder() const { return scratch_.filePath(QStringLiteral("program")); }
    // A path in the scratch folder, beside the program folder.
    QString scratchPath(const QString& relative = {}) const
    {
        return relative.isEmpty() ? scratch_.path() : scratch_.filePath(relative);
    }

private:
    testsupport::PrivateXvfb xvfb_;
    QTemporaryDir scratch_;
};

} // namespace benchsupport

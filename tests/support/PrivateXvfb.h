#pragma once
// A private X server for one test: an Xvfb on a display number of its own,
// started by the constructor and stopped by the destructor. Tests that need X
// use it, never the display they were started from.
#include <QProcess>

#include <memory>
#include <string>
#include <sys/types.h>

namespace testsupport {

// A child program; destroying it ends the program if it still runs.
struct StopProcess {
    void operator()(QProcess* process) const;
};
using ChildProcess = std::unique_ptr<QProcess, StopProcess>;

class PrivateXvfb {
public:
    explicit PrivateXvfb(int width = 1280, int height = 1024, int depth = 24);
    ~PrivateXvfb();
    PrivateXvfb(const PrivateXvfb&) = delete;
    PrivateXvfb& operator=(const PrivateXvfb&) = delete;

    bool ok() const { return pid_ > 0; } // the server accepts connections
    std::string display() const;         // e.g. ":87"

    // This process's environment with DISPLAY set to this server and Qt told to
    // use X, for a child program.
    QProcessEnvironment environment() const;

    // Points this process at the server: DISPLAY and the Qt platform, as above.
    // Call it before the QApplication is made.
    void makeCurrent() const;

    // Starts `program` on this server in `workingDirectory`, with `extra` added to
    // the environment. Wait for it with the QProcess's own functions.
    ChildProcess start(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                       const QProcessEnvironment& extra = {}) const;

private:
    bool launch(int number, const std::string& screen);

    pid_t pid_ = -1;
    int number_ = -1;
};

} // namespace testsupport

#pragma once
// What the start-up benchmarks measure programs with: starting one in a folder,
// and its resident memory.
#include <string>
#include <sys/types.h>

namespace benchsupport {

// Starts `program` (looked up on PATH when it has no "/") in `workingDirectory`,
// with this process's environment. -1 when it cannot be started.
pid_t spawnIn(const std::string& program, const std::string& workingDirectory);

// Resident memory of the process in KiB, or -1.
long rssKiB(pid_t pid);

// Resident memory of the processes `pid` started that still run (a desktop's
// guardian), in KiB together.
long childrenRssKiB(pid_t pid);

} // namespace benchsupport

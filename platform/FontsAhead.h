#pragma once
// The host's font configuration, read on a worker from the start. On X11
// fontconfig reads its configuration files and its lists of fonts the first time
// text is drawn, which holds up the desktop's first paint: done beforehand, Qt
// finds it ready then. Elsewhere there is nothing to do.
#include "base/core/OffThreadWork.h"

#include <memory>

namespace platform {

class FontsAhead {
public:
    // Before any QCoreApplication, on the thread that makes it.
    FontsAhead();
    // Waits for the reading where it goes on.
    ~FontsAhead();
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;

private:
    std::unique_ptr<OffThreadWork> work_;
};

} // namespace platform

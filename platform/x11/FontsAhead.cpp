#include "platform/FontsAhead.h"

#include <QThread>

#include <fontconfig/fontconfig.h>

namespace platform {

FontsAhead::FontsAhead()
{
    // Before any QCoreApplication, Qt takes the first thread that asks for its thread
    // data as its main thread: this one asks before the worker can.
    QThread::currentThread();
    work_ = std::make_unique<OffThreadWork>();
    // fontconfig makes its configuration current once, whichever thread asks first.
    work_->start([](const OffThreadWork::Task&) { FcInit(); });
}

FontsAhead::~FontsAhead() = default;

} // namespace platform

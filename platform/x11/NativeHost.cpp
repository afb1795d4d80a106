// Placeholder until the x11 backends land: a host that does nothing.
#include "../recording/RecordingHost.h"

namespace platform {
Host makeNativeHost()
{
    auto log = std::make_shared<CallLog>();
    log->recordOpacity = false;
    return makeRecordingHost(log);
}
} // namespace platform

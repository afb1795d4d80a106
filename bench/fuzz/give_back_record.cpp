// The give-back records a desktop leaves in the user's config folder, read by
// "brambleden --give-back" at a later log-in.
#include "FuzzBytes.h"
#include "platform/x11/GiveBackRecordText.h"
#include "platform/x11/HiddenWindows.h"

using namespace platform::x11;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const GiveBackRecordText record = readGiveBackRecord(fuzzBytes(data, size), kHiddenLists);
    for (const auto& [list, windows] : record.windows)
        for (const std::uint32_t window : windows)
            FUZZ_CHECK(window != 0);
    // A record read and written again reads back the same.
    const GiveBackRecordText again = readGiveBackRecord(giveBackRecordJson(record), kHiddenLists);
    FUZZ_CHECK(again.server == record.server && again.windows == record.windows);
    return 0;
}

// A page file as the browser reads it: its bytes decoded by the character set it
// declares, then its markup bounded before the layout sees it.
#include "FuzzBytes.h"
#include "browser/PageFile.h"
#include "browser/PageMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::atomic<bool> cancelled{false};
    const QString html = decodePage(fuzzBytes(data, size));
    const QString bounded = pagemarkup::boundMarkup(html, cancelled);
    // Tags may go, text never comes in.
    FUZZ_CHECK(bounded.count(u'<') <= html.count(u'<') + bounded.count(QLatin1String("<table")));
    return 0;
}

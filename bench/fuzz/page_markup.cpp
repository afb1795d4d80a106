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
    // What the bounds add (end tags, a long table's start tag again every fifty
    // rows) grows with the page, never faster.
    constexpr qsizetype kMostGrowth = 8, kMostAdded = 4096;
    FUZZ_CHECK(bounded.size() <= kMostGrowth * html.size() + kMostAdded);
    return 0;
}

// A page file made ready for the view, as the browser does it off the interface
// thread: decoded, its markup bounded, parsed, cut into blocks and parts.
#include "FuzzBytes.h"
#include "browser/PageFile.h"
#include "browser/PageMarkup.h"
#include "browser/PagePreparation.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {
QGuiApplication* application = nullptr;
QTemporaryDir* pictures = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QGuiApplication(*argc, *argv);
    // The pictures a page names are looked for from the working directory: an
    // empty one of the run's own.
    pictures = new QTemporaryDir;
    QDir::setCurrent(pictures->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::atomic<bool> cancelled{false};
    const QString html = pagemarkup::boundMarkup(decodePage(fuzzBytes(data, size)), cancelled);
    const PageLook look{.font = QFont(QStringLiteral("DejaVu Sans"), 12), .styleSheet = {}};
    const std::optional<PreparedPage> page = preparePage(html, look, cancelled);
    FUZZ_CHECK(page.has_value());
    return 0;
}

// The wallpaper list file, as the desktop reads it at start.
#include "FuzzBytes.h"
#include "base/session/Wallpapers.h"

#include <QBuffer>

namespace {
QStringList linesOf(QByteArray& bytes, LineLimits limits)
{
    QBuffer list(&bytes);
    list.open(QIODevice::ReadOnly);
    return textLines(list, limits);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = fuzzBytes(data, size);
    const QStringList names = linesOf(bytes, Wallpapers::kListLimits);
    FUZZ_CHECK(names.size() <= Wallpapers::kDesktops);
    for (const QString& name : names)
        FUZZ_CHECK(name.size() <= Wallpapers::kListLimits.maxLineBytes && !name.contains(u'\n'));

    // Without limits: a line per LF, and one more for text after the last.
    const QStringList all = linesOf(bytes, {});
    FUZZ_CHECK(all.size() == bytes.count('\n') + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1));
    // The limits change no line shorter than them.
    FUZZ_CHECK(names.size() == std::min(all.size(), qsizetype(Wallpapers::kDesktops)));
    for (qsizetype i = 0; i < names.size(); ++i)
        if (all[i].toLocal8Bit().size() < Wallpapers::kListLimits.maxLineBytes)
            FUZZ_CHECK(names[i] == all[i]);
    return 0;
}

#include "HostBytes.h"

namespace {
// Where the kept bytes lie: U+DC80 to U+DCFF, since a byte below 0x80 is always
// valid UTF-8 on its own.
constexpr char16_t kKeptByteBase = 0xDC00;
constexpr char16_t kFirstKeptByte = 0xDC80;
constexpr char16_t kLastKeptByte = 0xDCFF;

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there starts
// none: no overlong forms, no surrogates, nothing past U+10FFFF.
qsizetype validSequenceLength(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF; // the range of the byte after the lead
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > bytes.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

bool isKeptByte(const QString& text, qsizetype i)
{
    const char16_t unit = text[i].unicode();
    return unit >= kFirstKeptByte && unit <= kLastKeptByte && (i == 0 || !text[i - 1].isHighSurrogate());
}
} // namespace

QString fromHostBytes(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    QString text;
    text.reserve(bytes.size());
    qsizetype runStart = 0; // the valid bytes not yet taken
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (const qsizetype length = validSequenceLength(bytes, at); length > 0) {
            at += length;
            continue;
        }
        text += QString::fromUtf8(bytes.sliced(runStart, at - runStart));
        text += QChar(static_cast<char16_t>(kKeptByteBase + static_cast<unsigned char>(bytes[at])));
        runStart = ++at;
    }
    return text + QString::fromUtf8(bytes.sliced(runStart));
}

QByteArray toHostBytes(const QString& path)
{
    QByteArray bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isKeptByte(path, i))
            continue;
        bytes += QStringView(path).sliced(runStart, i - runStart).toUtf8();
        bytes += static_cast<char>(path[i].unicode() - kKeptByteBase);
        runStart = i + 1;
    }
    if (runStart == 0)
        return path.toUtf8();
    return bytes + QStringView(path).sliced(runStart).toUtf8();
}

std::filesystem::path hostFsPath(const QString& path)
{
    const QByteArray bytes = toHostBytes(path);
#ifdef _WIN32
    // Windows names are UTF-16 underneath: the UTF-8 is read as UTF-8, not as the
    // code page's.
    return std::filesystem::path(std::u8string(bytes.begin(), bytes.end()));
#else
    return std::filesystem::path(bytes.toStdString());
#endif
}

QString shownName(const QString& name)
{
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (isKeptByte(name, i))
            shown[i] = QChar::ReplacementCharacter;
    return shown;
}

QString fromHostFsPath(const std::filesystem::path& path)
{
#ifdef _WIN32
    const std::u8string bytes = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
#else
    return fromHostBytes(path.native());
#endif
}

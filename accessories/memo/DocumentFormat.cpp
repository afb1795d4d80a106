#include "DocumentFormat.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>

namespace {
const QByteArray kByteOrderMark = QByteArrayLiteral("\xef\xbb\xbf");
constexpr char16_t kLf = u'\n';
constexpr char16_t kCr = u'\r';

// The encoder a format writes with; invalid where the platform lacks the encoding.
QStringEncoder encoderFor(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringEncoder(QStringConverter::Utf8);
    case TextEncoding::Windows1252:
        return QStringEncoder("windows-1252");
    case TextEncoding::Latin1:
        return QStringEncoder(QStringConverter::Latin1);
    }
    return {};
}

QStringDecoder decoderFor(TextEncoding encoding)
{
    // A mark after the one taken off is a character of the text.
    const auto keepMark = QStringConverter::Flag::ConvertInitialBom;
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringDecoder(QStringConverter::Utf8, keepMark);
    case TextEncoding::Windows1252:
        return QStringDecoder("windows-1252", keepMark);
    case TextEncoding::Latin1:
        return QStringDecoder(QStringConverter::Latin1, keepMark);
    }
    return {};
}

struct Encoded {
    QByteArray bytes;
    qsizetype unstorable = -1; // the first character the encoding has no byte for
};

// An encoder writes a stand-in for a character it lacks: read back, the text
// differs first where that character stood.
Encoded encodeChecked(const QString& text, TextEncoding encoding)
{
    QStringEncoder encoder = encoderFor(encoding);
    if (!encoder.isValid())
        return {.bytes = {}, .unstorable = 0};
    Encoded encoded{.bytes = encoder.encode(text)};
    const QString back = decoderFor(encoding).decode(encoded.bytes);
    if (back == text && !encoder.hasError())
        return encoded;
    const auto differs = std::mismatch(text.begin(), text.end(), back.begin(), back.end()).first;
    encoded.unstorable = std::min<qsizetype>(differs - text.begin(), std::max<qsizetype>(text.size() - 1, 0));
    return encoded;
}

// The text of the bytes, when the encoding reads them and writes the same bytes
// back: a decoder that passes over a byte it does not know would change the file.
std::optional<QString> decodeExactly(const QByteArray& bytes, TextEncoding encoding)
{
    QStringDecoder decoder = decoderFor(encoding);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    const Encoded again = encodeChecked(text, encoding);
    if (decoder.hasError() || again.unstorable >= 0 || again.bytes != bytes)
        return std::nullopt;
    return text;
}

QStringView breakText(LineBreak lineBreak)
{
    switch (lineBreak) {
    case LineBreak::Lf:
        return u"\n";
    case LineBreak::CrLf:
        return u"\r\n";
    case LineBreak::Cr:
        return u"\r";
    }
    return {};
}

// The break at text[at], if one starts there, and how many characters it takes.
std::optional<std::pair<LineBreak, int>> breakAt(QStringView text, qsizetype at)
{
    if (text[at] == kLf)
        return std::pair{LineBreak::Lf, 1};
    if (text[at] != kCr)
        return std::nullopt;
    if (at + 1 < text.size() && text[at + 1] == kLf)
        return std::pair{LineBreak::CrLf, 2};
    return std::pair{LineBreak::Cr, 1};
}

// The most frequent break; of equally frequent ones the one met first.
LineBreak mostFrequent(const QList<LineBreak>& breaks)
{
    if (breaks.isEmpty())
        return DocumentFormat::kPlatformBreak;
    std::array<int, 3> counts{};
    for (LineBreak lineBreak : breaks)
        ++counts[std::size_t(lineBreak)];
    LineBreak best = breaks.first();
    for (LineBreak lineBreak : breaks)
        if (counts[std::size_t(lineBreak)] > counts[std::size_t(best)])
            best = lineBreak;
    return best;
}
} // namespace

DecodedDocument decodeDocument(const QByteArray& bytes)
{
    DecodedDocument document;
    DocumentFormat& format = document.format;
    format.byteOrderMark = bytes.startsWith(kByteOrderMark);
    QString text;
    if (auto utf8 =
            decodeExactly(format.byteOrderMark ? bytes.mid(kByteOrderMark.size()) : bytes, TextEncoding::Utf8)) {
        text = *std::move(utf8);
    } else {
        format.byteOrderMark = false;
        format.encoding = TextEncoding::Windows1252;
        auto eightBit = decodeExactly(bytes, format.encoding);
        if (!eightBit) {
            format.encoding = TextEncoding::Latin1; // maps every byte to a character of its own
            eightBit = QString::fromLatin1(bytes);
        }
        text = *std::move(eightBit);
    }

    document.text.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        if (const auto found = breakAt(text, at)) {
            format.breaks << found->first;
            document.text += kLf;
            at += found->second;
        } else {
            document.text += text[at++];
        }
    }
    format.usual = mostFrequent(format.breaks);
    return document;
}

std::optional<QByteArray> encodeDocument(const QString& text, const DocumentFormat& format, char32_t* unstorable)
{
    QString fileText;
    fileText.reserve(text.size() + text.size() / 32);
    qsizetype line = 0;
    for (qsizetype at = 0; at < text.size();) {
        if (const auto found = breakAt(text, at)) {
            fileText += breakText(line < format.breaks.size() ? format.breaks[line] : format.usual);
            ++line;
            at += found->second;
        } else {
            fileText += text[at++];
        }
    }

    const Encoded encoded = encodeChecked(fileText, format.encoding);
    if (encoded.unstorable >= 0) {
        if (unstorable) {
            const qsizetype at = encoded.unstorable;
            const bool pair =
                fileText[at].isHighSurrogate() && at + 1 < fileText.size() && fileText[at + 1].isLowSurrogate();
            *unstorable = pair ? QChar::surrogateToUcs4(fileText[at], fileText[at + 1]) : fileText[at].unicode();
        }
        return std::nullopt;
    }
    return format.byteOrderMark ? kByteOrderMark + encoded.bytes : encoded.bytes;
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case TextEncoding::Latin1:
        return QStringLiteral("ISO-8859-1");
    }
    return {};
}

#pragma once
// How a Memo document's text is stored: its encoding, a byte-order mark, and the
// break that ends each of its lines. A document read and written again with the
// format it was read with gives back the very same bytes.
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

enum class LineBreak { Lf, CrLf, Cr };

enum class TextEncoding {
    Utf8,
    Windows1252, // what a file that is not UTF-8 is taken for: it holds any byte
    Latin1,      // the same where the platform has no Windows-1252
};

struct DocumentFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
    // The file's own breaks, line by line: line i of a saved text ends with
    // breaks[i], a line past them with `usual` (the file's most frequent break).
    QList<LineBreak> breaks;
    LineBreak usual = kPlatformBreak;

    // A new document's: UTF-8 without a mark, lines ending the platform's way.
#ifdef _WIN32
    static constexpr LineBreak kPlatformBreak = LineBreak::CrLf;
#else
    static constexpr LineBreak kPlatformBreak = LineBreak::Lf;
#endif
};

struct DecodedDocument {
    QString text; // lines separated by "\n", whatever the file's breaks
    DocumentFormat format;
};

// The text of a file's bytes: UTF-8 when they are that, else an 8-bit encoding
// that keeps every byte. LF, CR LF and a lone CR each end a line.
DecodedDocument decodeDocument(const QByteArray& bytes);

// The bytes of a text in a format; none (std::nullopt) when its encoding cannot
// store a character of the text, `unstorable` then holds the first such one. A CR
// in the text ends a line as in a file.
std::optional<QByteArray> encodeDocument(const QString& text, const DocumentFormat& format,
                                         char32_t* unstorable = nullptr);

// The encoding's name as the user knows it: "UTF-8", "Windows-1252", ...
QString encodingName(TextEncoding encoding);

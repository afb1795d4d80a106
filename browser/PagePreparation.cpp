#include "PagePreparation.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <tuple>

using namespace pageparts;

namespace {
// A letter beyond ASCII costs the layout about as much as this many ASCII letters.
constexpr int kCostBeyondAscii = 4;
// How far back from a block's longest length a cut looks for a space.
constexpr int kCutSearchChars = 256;

// A picture file whose reading fails once the page is no longer wanted, so that
// its decoder gives up at once.
class CancellableFile : public QFile {
public:
    CancellableFile(const QString& name, const std::atomic<bool>& cancelled) : QFile(name), cancelled_(cancelled) {}

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        return cancelled_.load() ? -1 : QFile::readData(data, maxSize);
    }

private:
    const std::atomic<bool>& cancelled_;
};

QString pathOf(const QString& name)
{
    return QUrl(name).toString(QUrl::PreferLocalFile);
}

// The size a picture of `natural` size is shown at, the page giving both, one or
// neither of its width and height.
QSize shownSize(QSizeF asked, QSize natural)
{
    if (asked.width() > 0 && asked.height() > 0)
        return asked.toSize();
    if (asked.width() > 0)
        return {qRound(asked.width()), qRound(asked.width() * natural.height() / natural.width())};
    if (asked.height() > 0)
        return {qRound(asked.height() * natural.width() / natural.height()), qRound(asked.height())};
    return natural;
}

struct Picture {
    QSize natural; // invalid when the file is no picture
    QImage image;  // null when it was not decoded
};

class PictureDecoder {
public:
    explicit PictureDecoder(const std::atomic<bool>& cancelled) : cancelled_(cancelled) {}

    // The picture `name` names, decoded the first time at the size shown there.
    const Picture& picture(const QString& name, QSizeF asked)
    {
        if (const auto known = pictures_.constFind(name); known != pictures_.cend())
            return *known;
        return *pictures_.insert(name, decode(pathOf(name), asked));
    }
    QList<std::pair<QString, QImage>> decoded() const
    {
        QList<std::pair<QString, QImage>> out;
        for (auto it = pictures_.cbegin(); it != pictures_.cend(); ++it)
            if (!it->image.isNull())
                out.append({it.key(), it->image});
        return out;
    }

private:
    Picture decode(const QString& path, QSizeF asked)
    {
        if (!QFileInfo(path).isFile())
            return {};
        CancellableFile file(path, cancelled_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QImageReader reader(&file);
        Picture picture{reader.size(), {}};
        if (!picture.natural.isValid() || picture.natural.isEmpty())
            return {};
        QSize size = shownSize(asked, picture.natural).boundedTo(picture.natural);
        if (size.width() > kLargestPictureSide || size.height() > kLargestPictureSide)
            size.scale(kLargestPictureSide, kLargestPictureSide, Qt::KeepAspectRatio);
        const qint64 pixels = qint64(size.width()) * size.height();
        if (size.isEmpty() || pixels > pixelsLeft_)
            return picture; // shown at its size, without its picture
        if (size != picture.natural)
            reader.setScaledSize(size);
        picture.image = reader.read();
        if (!picture.image.isNull())
            pixelsLeft_ -= pixels;
        return picture;
    }

    const std::atomic<bool>& cancelled_;
    QHash<QString, Picture> pictures_;
    qint64 pixelsLeft_ = kMostPicturePixels;
};

// Gives every picture the size it is shown at, so that the layout needs no
// picture to place it, and decodes the pictures at that size.
QList<std::pair<QString, QImage>> sizePictures(QTextDocument& document, const std::atomic<bool>& cancelled)
{
    PictureDecoder decoder(cancelled);
    struct Sized {
        int position, length;
        QTextImageFormat format;
    };
    QList<Sized> sized;
    for (QTextBlock block = document.begin(); block.isValid() && !cancelled.load(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const Picture& picture = decoder.picture(format.name(), {format.width(), format.height()});
            if (!picture.natural.isValid())
                continue;
            const QSize shown = shownSize({format.width(), format.height()}, picture.natural);
            format.setWidth(shown.width());
            format.setHeight(shown.height());
            sized.append({fragment.position(), fragment.length(), format});
        }
    }
    QTextCursor cursor(&document);
    for (const Sized& s : sized) {
        cursor.setPosition(s.position);
        cursor.setPosition(s.position + s.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(s.format);
    }
    return decoder.decoded();
}

// Where a block of `text` is cut: every kLongestBlockChars characters at most,
// after a space near there when there is one.
QList<int> cutsIn(const QString& text)
{
    QList<int> cuts;
    for (int start = 0; text.size() - start > kLongestBlockChars;) {
        int cut = start + kLongestBlockChars;
        for (int i = cut; i > cut - kCutSearchChars; --i)
            if (text[i - 1].isSpace()) {
                cut = i;
                break;
            }
        if (text[cut - 1].isHighSurrogate())
            --cut;
        cuts.append(cut);
        start = cut;
    }
    return cuts;
}

// Cuts every block longer than kLongestBlockChars into blocks that go on without
// a gap: no margin between them, and no list mark but on the first.
void cutLongBlocks(QTextDocument& document, const std::atomic<bool>& cancelled)
{
    QList<int> longBlocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.length() > kLongestBlockChars)
            longBlocks.append(block.position());
    // From the end, so that the places of the blocks still to cut stay as they were.
    for (auto it = longBlocks.crbegin(); it != longBlocks.crend() && !cancelled.load(); ++it) {
        const QTextBlock block = document.findBlock(*it);
        const QList<int> cuts = cutsIn(block.text());
        QTextCursor cursor(&document);
        for (auto cut = cuts.crbegin(); cut != cuts.crend(); ++cut) {
            cursor.setPosition(block.position() + *cut);
            cursor.insertBlock();
            QTextBlock continued = cursor.block();
            int indent = continued.blockFormat().indent();
            if (QTextList* list = continued.textList()) {
                indent = list->format().indent();
                list->remove(continued);
            }
            QTextBlockFormat format = continued.blockFormat();
            format.setTopMargin(0);
            format.setIndent(indent);
            if (cut != cuts.crbegin())
                format.setBottomMargin(0);
            cursor.setBlockFormat(format);
        }
        QTextBlockFormat first = block.blockFormat();
        first.setBottomMargin(0);
        QTextCursor(block).setBlockFormat(first);
    }
}

// What laying out `text` costs, in plain letters: a letter beyond ASCII may
// need another typeface, shaping or a change of direction, and costs several.
int layoutCost(const QString& text)
{
    int cost = 0;
    for (const QChar c : text)
        cost += c.unicode() < 0x80 ? 1 : kCostBeyondAscii;
    return cost;
}

// Cuts a parsed page into pieces of about kPartChars characters, each as HTML of
// its own: runs of blocks, whole tables, and the cells of a table too large to
// lay out whole one after the other.
class PartCutter {
public:
    PartCutter(QTextDocument& document, const std::atomic<bool>& cancelled) : document_(document), cancelled_(cancelled)
    {
    }

    // The pieces, and the heading level of each piece's first block.
    std::pair<QStringList, QList<int>> cut()
    {
        content(document_.rootFrame()->begin());
        flush();
        return {parts_, headings_};
    }

private:
    void content(QTextFrame::iterator it)
    {
        for (; !it.atEnd() && !cancelled_.load(); ++it) {
            QTextFrame* frame = it.currentFrame();
            if (!frame) {
                const QTextBlock block = it.currentBlock();
                take(block.position(), block.position() + block.length() - 1, layoutCost(block.text()));
                continue;
            }
            auto* table = qobject_cast<QTextTable*>(frame);
            if (!table || frame->lastPosition() - frame->firstPosition() <= kLargestTableChars) {
                take(frame->firstPosition() - 1, frame->lastPosition() + 1,
                     frame->lastPosition() - frame->firstPosition());
                continue;
            }
            flush();
            for (int row = 0; row < table->rows(); ++row)
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    if (cell.row() != row || cell.column() != column)
                        continue; // a cell spanning several, taken where it begins
                    content(cell.begin());
                    flush();
                }
        }
    }

    // The content from `from` to `to`, which costs the layout about as much as
    // `cost` plain letters, goes into the piece being made, which it follows, or
    // into a new one.
    void take(int from, int to, int cost)
    {
        // A table's end and the block after it touch: the piece goes on over both.
        if (start_ >= 0 && from > end_ + 1)
            flush();
        if (start_ < 0)
            start_ = from;
        end_ = std::max(end_, to);
        cost_ += cost;
        if (cost_ >= kPartChars)
            flush();
    }

    void flush()
    {
        if (start_ < 0)
            return;
        QTextCursor piece(&document_);
        piece.setPosition(start_);
        piece.setPosition(end_, QTextCursor::KeepAnchor);
        parts_.append(QTextDocumentFragment(piece).toHtml());
        const QTextBlock first = document_.findBlock(start_);
        headings_.append(first.position() == start_ ? first.blockFormat().headingLevel() : 0);
        start_ = -1;
        cost_ = 0;
    }

    QTextDocument& document_;
    const std::atomic<bool>& cancelled_;
    QStringList parts_;
    QList<int> headings_;
    int start_ = -1, end_ = -1;
    int cost_ = 0;
};
} // namespace

PageDocument::PageDocument(QObject* parent) : QTextDocument(parent) {}

QImage PageDocument::localPicture(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    return QImage(path); // null when the file is not a picture
}

QVariant PageDocument::loadResource(int type, const QUrl&)
{
    if (type != QTextDocument::ImageResource)
        return {}; // style sheets and the like are not fetched
    // A picture not handed over (none, or none yet): a transparent pixel, where the
    // view would otherwise draw its own broken-picture sign.
    QImage nothing(1, 1, QImage::Format_ARGB32);
    nothing.fill(Qt::transparent);
    return nothing;
}

std::optional<PreparedPage> preparePage(const QString& html, const PageLook& look, const std::atomic<bool>& cancelled)
{
    PageDocument document;
    document.setDefaultFont(look.font);
    document.setDefaultStyleSheet(look.styleSheet);
    document.setUndoRedoEnabled(false);
    document.setHtml(html);
    if (cancelled.load())
        return std::nullopt;
    cutLongBlocks(document, cancelled);
    if (cancelled.load())
        return std::nullopt;
    PreparedPage page{document.rootFrame()->frameFormat(), {}, sizePictures(document, cancelled), {}};
    if (cancelled.load())
        return std::nullopt;
    std::tie(page.parts, page.partHeadings) = PartCutter(document, cancelled).cut();
    if (cancelled.load())
        return std::nullopt;
    return page;
}

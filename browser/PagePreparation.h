#pragma once
// A page made ready for the view off the interface thread, where the work takes
// as long as the page asks: parsed, its long paragraphs cut into blocks the layout
// takes in a moment, its pictures decoded at the size they are shown, and the
// whole cut into small pieces that the view takes one at a time. Each step looks
// whether the page is still wanted, so that a page given up stops soon.
#include <QImage>
#include <QList>
#include <QStringList>
#include <QTextDocument>
#include <QTextFrameFormat>

#include <atomic>
#include <optional>
#include <utility>

// A page's document: it asks for nothing, not even a picture; the pictures it
// shows are handed to it ready.
class PageDocument : public QTextDocument {
    Q_OBJECT
public:
    explicit PageDocument(QObject* parent = nullptr);

    // A picture a page asks for: the file under `path`, or a null image when there
    // is no such file or it is not a picture. Nothing is fetched from the web.
    static QImage localPicture(const QString& path);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

struct PageLook {
    QFont font;
    QString styleSheet;
};

struct PreparedPage {
    QTextFrameFormat page; // its background and margins
    QStringList parts;     // its pieces in order, each HTML standing alone
    // The pictures it shows, by the name the page gives them.
    QList<std::pair<QString, QImage>> pictures;
    // The heading level (0 for none) of each piece's first block: a piece put into
    // the view takes on the block it goes into, and gives it back this way.
    QList<int> partHeadings;
};

namespace pageparts {
// A piece of the page the view takes in one go: about this many plain letters'
// layout, fewer letters that need more.
inline constexpr int kPartChars = 4 * 1024;
// A table with more text than this is shown cell after cell: laid out whole it
// would keep the view busy too long.
inline constexpr int kLargestTableChars = 32 * 1024;
// Paragraphs are cut into blocks of at most this many characters: a block is laid
// out whole, in a time that grows faster than its length.
inline constexpr int kLongestBlockChars = 2048;
// The longest side a picture is decoded at; it is drawn at the size shown.
inline constexpr int kLargestPictureSide = 2048;
// The most pixels a page's pictures are decoded into, together.
inline constexpr qint64 kMostPicturePixels = qint64(64) << 20;
} // namespace pageparts

// `html` (its markup bounded already) ready for the view; none once `cancelled`
// is set.
std::optional<PreparedPage> preparePage(const QString& html, const PageLook& look, const std::atomic<bool>& cancelled);

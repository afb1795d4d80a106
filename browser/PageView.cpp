#include "PageView.h"

#include "PageAccessibility.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTimer>

namespace {
constexpr int kDefaultPointSize = 12;
const QString kFixedPitchFamily = QStringLiteral("Courier New");

// Whether every character of `font`, as the system really gives it, is as wide.
// Fonts name a family and say whether they are fixed-pitch, but what a family
// resolves to and what a font file says of itself vary with the fonts installed.
bool isReallyFixedPitch(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(QLatin1Char('M'));
    for (const QChar c : QStringLiteral("i.W"))
        if (metrics.horizontalAdvance(c) != width)
            return false;
    return true;
}

// The family of the page's fixed-width text: "Courier New" where it is installed,
// else what the system gives for a monospace typeface, else any family of the
// system that turns out fixed-pitch.
QString fixedPitchFamily()
{
    QFont monospace(QStringList{kFixedPitchFamily, QStringLiteral("monospace")});
    monospace.setStyleHint(QFont::Monospace);
    monospace.setFixedPitch(true);
    for (const QFont& asked : {monospace, QFontDatabase::systemFont(QFontDatabase::FixedFont)}) {
        const QString family = QFontInfo(asked).family();
        if (isReallyFixedPitch(QFont(family)))
            return family;
    }
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(family) && isReallyFixedPitch(QFont(family)))
            return family;
    return QFontInfo(monospace).family();
}

// Where the quick first part of a long page ends: before a tag, so that no tag
// or entity is cut in two.
qsizetype quickPartEnd(const QString& html)
{
    const qsizetype tag = html.lastIndexOf(QLatin1Char('<'), PageView::kQuickPartChars);
    return tag > 0 ? tag : PageView::kQuickPartChars;
}

void setUpDocument(QTextDocument* document, const QFont& font, const QString& styleSheet)
{
    document->setDefaultFont(font);
    document->setDefaultStyleSheet(styleSheet);
}
// A long page cut into top-level pieces of about kPartChars characters (a table
// stays whole), each as HTML of its own: made off the interface thread, where
// parsing the whole page takes long, and shown a piece at a time.
PageView::Parts splitIntoParts(const QString& html, const QFont& font, const QString& styleSheet)
{
    PageDocument whole;
    setUpDocument(&whole, font, styleSheet);
    whole.setHtml(html);
    PageView::Parts parts{whole.rootFrame()->frameFormat(), {}};
    QTextCursor piece(&whole);
    auto cutAt = [&](int end) {
        piece.setPosition(end, QTextCursor::KeepAnchor);
        parts.html.append(QTextDocumentFragment(piece).toHtml());
        piece.setPosition(std::min(end + 1, whole.characterCount() - 1)); // past the block's end
    };
    for (auto it = whole.rootFrame()->begin(); !it.atEnd(); ++it) {
        const int end = it.currentFrame() ? it.currentFrame()->lastPosition() + 1
                                          : it.currentBlock().position() + it.currentBlock().length() - 1;
        if (end - piece.anchor() >= PageView::kPartChars)
            cutAt(end);
    }
    if (piece.anchor() < whole.characterCount() - 1)
        cutAt(whole.characterCount() - 1);
    return parts;
}
} // namespace

PageDocument::PageDocument(QObject* parent) : QTextDocument(parent) {}

QImage PageDocument::localPicture(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    return QImage(path); // null when the file is not a picture
}

QVariant PageDocument::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource)
        return {}; // style sheets and the like are not fetched
    const QImage picture = localPicture(name.toString(QUrl::PreferLocalFile));
    if (!picture.isNull())
        return picture;
    // No picture at all: a transparent pixel, where the view would otherwise draw
    // its own broken-picture sign.
    QImage nothing(1, 1, QImage::Format_ARGB32);
    nothing.fill(Qt::transparent);
    return nothing;
}

PageView::PageView(QWidget* parent) : QTextBrowser(parent)
{
    installPageAccessibility();
    setOpenLinks(false);
    setOpenExternalLinks(false);
    auto* document = new PageDocument(this);
    QFont font = this->font(); // the default typeface
    font.setPointSize(kDefaultPointSize);
    document->setUndoRedoEnabled(false); // a page is read, never edited
    setUpDocument(document, font,
                  QStringLiteral("pre, code, tt, kbd, samp { font-family: \"%1\"; }").arg(fixedPitchFamily()));
    setDocument(document);
    partPacer_ = new QTimer(this);
    partPacer_->setInterval(0); // a part each time the event loop has done its work
    connect(partPacer_, &QTimer::timeout, this, &PageView::showNextPart);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // The click's own href keeps the target as written; a link taken with the
        // keyboard has it in the cursor's format.
        QString href = std::exchange(releasedOnHref_, QString());
        if (href.isEmpty())
            href = textCursor().charFormat().anchorHref();
        if (href.isEmpty())
            href = url.toString();
        emit linkClicked(href);
    });
}

void PageView::showPage(const QString& html)
{
    const quint64 generation = ++generation_;
    parts_.clear();
    partPacer_->stop();
    if (html.size() <= kQuickPartChars) {
        setHtml(html);
        return;
    }
    setHtml(html.left(quickPartEnd(html)));

    const QFont font = document()->defaultFont();
    const QString styleSheet = document()->defaultStyleSheet();
    ++pendingParses_;
    parsing_.run([html, font, styleSheet] { return splitIntoParts(html, font, styleSheet); },
                 [this, generation](const Parts& parts) { adopt(parts, generation); });
}

void PageView::adopt(Parts parts, quint64 generation)
{
    --pendingParses_;
    if (generation != generation_)
        return; // a later page has been shown meanwhile
    document()->clear();
    document()->rootFrame()->setFrameFormat(parts.page);
    parts_ = std::move(parts.html);
    showNextPart();
    partPacer_->start();
}

void PageView::showNextPart()
{
    if (parts_.isEmpty()) {
        partPacer_->stop();
        if (pendingParses_ == 0)
            emit pageComplete();
        return;
    }
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    if (!document()->isEmpty())
        end.insertBlock();
    end.insertHtml(parts_.takeFirst());
}

void PageView::mouseReleaseEvent(QMouseEvent* event)
{
    releasedOnHref_ = anchorAt(event->position().toPoint());
    QTextBrowser::mouseReleaseEvent(event);
    releasedOnHref_.clear();
}

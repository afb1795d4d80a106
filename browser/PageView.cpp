#include "PageView.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QThread>

#include <memory>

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
    setOpenLinks(false);
    setOpenExternalLinks(false);
    auto* document = new PageDocument(this);
    QFont font = this->font(); // the default typeface
    font.setPointSize(kDefaultPointSize);
    setUpDocument(document, font,
                  QStringLiteral("pre, code, tt, kbd, samp { font-family: \"%1\"; }").arg(fixedPitchFamily()));
    setDocument(document);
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
    if (html.size() <= kQuickPartChars) {
        setHtml(html);
        return;
    }
    setHtml(html.left(quickPartEnd(html)));

    // The whole page becomes a document of its own off this thread, then moves here.
    QThread* const here = thread();
    const QFont font = document()->defaultFont();
    const QString styleSheet = document()->defaultStyleSheet();
    ++pendingParses_;
    parsing_.run(
        [here, html, font, styleSheet] {
            auto whole = std::make_shared<std::unique_ptr<PageDocument>>(std::make_unique<PageDocument>());
            setUpDocument(whole->get(), font, styleSheet);
            (*whole)->setHtml(html);
            (*whole)->moveToThread(here);
            return whole; // deleted with it unless adopted
        },
        [this, generation](const std::shared_ptr<std::unique_ptr<PageDocument>>& whole) {
            adopt(std::move(*whole), generation);
        });
}

void PageView::adopt(std::unique_ptr<PageDocument> whole, quint64 generation)
{
    --pendingParses_;
    if (generation != generation_)
        return; // a later page has been shown meanwhile
    const int scrolled = verticalScrollBar()->value();
    QTextDocument* previous = document();
    PageDocument* document = whole.release();
    document->setParent(this); // the view owns the document it shows
    setDocument(document);
    delete previous;
    verticalScrollBar()->setValue(scrolled);
    if (pendingParses_ == 0)
        emit pageComplete();
}

void PageView::mouseReleaseEvent(QMouseEvent* event)
{
    releasedOnHref_ = anchorAt(event->position().toPoint());
    QTextBrowser::mouseReleaseEvent(event);
    releasedOnHref_.clear();
}

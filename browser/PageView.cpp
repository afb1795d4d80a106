#include "PageView.h"

#include "PageAccessibility.h"
#include "PageMarkup.h"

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
constexpr const char* kFixedPitchFamily = "Courier New";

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
        QString family = QFontInfo(asked).family();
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
} // namespace

PageView::PageView(QWidget* parent) : QTextBrowser(parent)
{
    installPageAccessibility();
    setOpenLinks(false);
    setOpenExternalLinks(false);
    auto* document = new PageDocument(this);
    QFont font = this->font(); // the default typeface
    font.setPointSize(kDefaultPointSize);
    document->setUndoRedoEnabled(false); // a page is read, never edited
    document->setDefaultFont(font);
    document->setDefaultStyleSheet(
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
    preparingPiece_.cancel();
    parts_.clear();
    partHeadings_.clear();
    partPacer_->stop();
    preparing_ = true;
    started_ = false;
    const PageLook look{document()->defaultFont(), document()->defaultStyleSheet()};
    preparingPiece_ = preparation_.start([this, html, look, generation](const OffThreadWork::Task& task) {
        const QString bounded = pagemarkup::boundMarkup(html, task.cancelled());
        const bool longPage = bounded.size() > kQuickPartChars;
        if (longPage) {
            if (auto quick = preparePage(bounded.left(quickPartEnd(bounded)), look, task.cancelled()))
                task.post([this, quick = std::move(*quick), generation] { adopt(quick, false, generation); });
        }
        if (auto whole = preparePage(bounded, look, task.cancelled()))
            task.post([this, whole = std::move(*whole), generation] { adopt(whole, true, generation); });
    });
}

void PageView::adopt(const PreparedPage& page, bool whole, quint64 generation)
{
    if (generation != generation_)
        return; // a later page has been shown meanwhile
    if (whole)
        preparing_ = false;
    document()->clear();
    document()->rootFrame()->setFrameFormat(page.page);
    for (const auto& [name, picture] : page.pictures)
        document()->addResource(QTextDocument::ImageResource, QUrl(name), picture);
    parts_ = page.parts;
    partHeadings_ = page.partHeadings;
    showNextPart();
    if (!started_) {
        started_ = true;
        emit pageStarted();
    }
    if (!parts_.isEmpty())
        partPacer_->start();
}

void PageView::showNextPart()
{
    if (parts_.isEmpty()) {
        partPacer_->stop();
        if (!preparing_)
            emit pageComplete();
        return;
    }
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    if (!document()->isEmpty())
        end.insertBlock();
    const int first = end.position();
    end.insertHtml(parts_.takeFirst());
    // A heading the piece begins with stays one for assistive tools.
    if (const int level = partHeadings_.isEmpty() ? 0 : partHeadings_.takeFirst(); level > 0) {
        QTextCursor start(document());
        start.setPosition(first);
        QTextBlockFormat format = start.blockFormat();
        format.setHeadingLevel(level);
        start.setBlockFormat(format);
    }
}

void PageView::mouseReleaseEvent(QMouseEvent* event)
{
    releasedOnHref_ = anchorAt(event->position().toPoint());
    QTextBrowser::mouseReleaseEvent(event);
    releasedOnHref_.clear();
}

// Tab goes from link to link, selecting each, before it leaves the page: assistive
// tools hear of the link it is on.
bool PageView::focusNextPrevChild(bool next)
{
    if (!QTextBrowser::focusNextPrevChild(next))
        return false;
    if (hasFocus())
        tellFocusedLink(this);
    return true;
}

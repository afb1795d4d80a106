#include "PageView.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QThread>

namespace {
constexpr int kDefaultPointSize = 12;
const QString kFixedPitchFamily = QStringLiteral("Courier New");

// "Courier New" where it is installed, else the system's fixed-pitch typeface.
QString fixedPitchFamily()
{
    if (QFontDatabase::hasFamily(kFixedPitchFamily))
        return kFixedPitchFamily;
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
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

PageView::~PageView()
{
    for (QThread* parser : parsers_) {
        parser->wait();
        delete parser;
    }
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
    QThread* parser = QThread::create([this, here, html, font, styleSheet, generation] {
        auto whole = std::make_shared<ParsedPage>();
        whole->document = std::make_unique<PageDocument>();
        setUpDocument(whole->document.get(), font, styleSheet);
        whole->document->setHtml(html);
        whole->document->moveToThread(here);
        // Dropped, and the document with it, if the view is gone by then.
        QMetaObject::invokeMethod(this, [this, whole, generation] { adopt(*whole, generation); },
                                  Qt::QueuedConnection);
    });
    parsers_.push_back(parser);
    connect(parser, &QThread::finished, this, [this, parser] {
        std::erase(parsers_, parser);
        parser->deleteLater();
    });
    parser->start(QThread::LowPriority);
}

void PageView::adopt(ParsedPage& whole, quint64 generation)
{
    --pendingParses_;
    if (generation != generation_)
        return; // a later page has been shown meanwhile
    const int scrolled = verticalScrollBar()->value();
    QTextDocument* previous = document();
    PageDocument* document = whole.document.release();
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

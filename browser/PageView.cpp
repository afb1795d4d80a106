#include "PageView.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QMouseEvent>
#include <QTextDocument>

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
} // namespace

PageView::PageView(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    QFont font = this->font(); // the default typeface
    font.setPointSize(kDefaultPointSize);
    document()->setDefaultFont(font);
    document()->setDefaultStyleSheet(QStringLiteral("pre, code, tt, kbd, samp { font-family: \"%1\"; }")
                                         .arg(fixedPitchFamily()));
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
    setHtml(html);
}

QImage PageView::localPicture(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    return QImage(path); // null when the file is not a picture
}

QVariant PageView::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource)
        return {}; // style sheets and the like are not fetched
    const QImage picture = localPicture(name.toString(QUrl::PreferLocalFile));
    return picture.isNull() ? QVariant() : QVariant(picture);
}

void PageView::mouseReleaseEvent(QMouseEvent* event)
{
    releasedOnHref_ = anchorAt(event->position().toPoint());
    QTextBrowser::mouseReleaseEvent(event);
    releasedOnHref_.clear();
}

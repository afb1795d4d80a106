#include "Picture.h"

#include "base/core/Error.h"
#include "base/core/TextFile.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

Picture::Picture(QWidget* parent, Fit fit) : EventLabel(parent), fit_(fit) {}

void Picture::setPicture(const QPixmap& pixmap)
{
    pixmap_ = pixmap;
    update();
}

void Picture::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (!pixmap_.isNull())
        paintPicture();
    paintFocusMark();
}

void Picture::paintPicture()
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (fit_) {
    case Fit::Stretch:
        p.drawPixmap(rect(), pixmap_);
        break;
    case Fit::KeepProportions: {
        QSize s = pixmap_.size().scaled(size(), Qt::KeepAspectRatio);
        p.drawPixmap(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s), pixmap_);
        break;
    }
    case Fit::Natural:
        p.drawPixmap(0, 0, pixmap_);
        break;
    }
}

QPixmap artPixmap(const QString& resource)
{
    QPixmap pm;
    if (!QPixmapCache::find(resource, &pm)) {
        // Every picture compiled in is PNG. Said so, Qt reads it at once; left to
        // guess, it first loads every image plugin installed to ask each of them.
        QImageReader reader(resource, "png");
        reader.setAutoDetectImageFormat(false);
        pm = QPixmap::fromImage(reader.read());
        QPixmapCache::insert(resource, pm);
    }
    return pm;
}

QPixmap loadPicture(const QString& path)
{
    QImageReader reader(hostPath(path));
    QImage image = reader.read();
    if (image.isNull())
        throw EError(QStringLiteral("Unable to load picture \"%1\": %2").arg(path, reader.errorString()));
    return QPixmap::fromImage(std::move(image));
}

/*
 * Paints a pixmap over its label in one of three fits. Storing a pixmap only schedules a repaint;
 * the drawing happens in the paint handler, which skips a null pixmap.
 */
#include "Picture.h"

#include <QPainter>

Picture::Picture(QWidget* parent, Fit fit) : EventLabel(parent), fit_(fit) {}

void Picture::setPicture(const QPixmap& pixmap)
{
    pixmap_ = pixmap;
    update();
}

void Picture::paintEvent(QPaintEvent* e)
{
    // The label, then the picture, then EventLabel's focus mark above both.
    QLabel::paintEvent(e); // NOLINT(bugprone-parent-virtual-call)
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
        // A 200 x 100 picture in a 100 x 100 control becomes 100 x 50, drawn at (0, 25).
        QSize s = pixmap_.size().scaled(size(), Qt::KeepAspectRatio);
        p.drawPixmap(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s), pixmap_);
        break;
    }
    case Fit::Natural:
        p.drawPixmap(0, 0, pixmap_);
        break;
    }
}

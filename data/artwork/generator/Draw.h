#pragma once
// Drawing helpers shared by every picture: transparent canvases in design
// units, top-lit bodies with a one-pixel edge, text as paths, soft shadows.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <initializer_list>

namespace draw {

// Paints on a transparent picture of `size` pixels. The painter works in
// design units, `design` of them across the picture's width; `px` is the
// length of one device pixel in those units, so edges can stay one pixel wide.
using Painting = std::function<void(QPainter& p, qreal px)>;
QImage picture(QSize size, qreal design, const Painting& paint);
inline QImage picture(int side, qreal design, const Painting& paint)
{
    return picture(QSize(side, side), design, paint);
}

QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom);
QPainterPath rounded(const QRectF& r, qreal radius);
QPainterPath oval(const QRectF& r);
// The closed outline through `points`.
QPainterPath polygon(std::initializer_list<QPointF> points);

// A shape filled with a soft, top-lit gradient of `base`, edged one pixel darker.
void body(QPainter& p, const QPainterPath& shape, const QColor& base, qreal px);
void body(QPainter& p, const QRectF& r, qreal radius, const QColor& base, qreal px);
// An open line with round caps and joins.
void line(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width);
void line(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width);

// Text turned into a path, centred on `centre`, `height` units tall (cap height
// of the font's pixel size), so it scales and antialiases like any shape.
QPainterPath text(const QString& text, QPointF centre, qreal height, bool bold = true);

// Box-blurs the alpha channel three times: close to a Gaussian of `radius`.
QImage blurred(const QImage& image, int radius);
// `image` over a blurred, shifted copy of its own silhouette in `colour`.
QImage withShadow(const QImage& image, int radius, QPointF offset, qreal opacity,
                  const QColor& colour = Qt::black);
// `image` framed by a soft halo of `colour` around its silhouette.
QImage withHalo(const QImage& image, int radius, qreal strength, const QColor& colour);

} // namespace draw

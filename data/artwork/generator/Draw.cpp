/*
 * Gives painting callbacks a transparent, scaled canvas and the shapes to fill it with, and adds
 * soft shadows and halos to finished images. While painting, lengths are in design units, and px
 * carries the size of one device pixel to the code that draws edges. The shadow and halo functions
 * work on whole images instead, so their radius and offset are in image pixels. Both take the
 * image's alpha, blur it, tint it and draw the image back on top.
 */
#include "Draw.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPolygonF>
#include <algorithm>
#include <vector>

namespace draw {

QImage picture(QSize size, qreal design, const Painting& paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The width alone sets the scale for both axes: 64 pixels for a design of 48 give a scale of
    // 1.33 and a px of 0.75.
    const qreal scale = size.width() / design;
    p.scale(scale, scale);
    paint(p, 1.0 / scale);
    p.end();
    return image;
}

QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

QPainterPath rounded(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath oval(const QRectF& r)
{
    QPainterPath path;
    path.addEllipse(r);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

void body(QPainter& p, const QPainterPath& shape, const QColor& base, qreal px)
{
    const QRectF r = shape.boundingRect();
    // Saving first matters for the clip set below, which replaces any clip of the caller's until
    // restore brings it back.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(r, base.lighter(118), base.darker(106)));
    p.drawPath(shape);
    // The edge lies just inside the shape (half of a two-pixel stroke, clipped),
    // so shapes keep their size and edges stay one pixel at any scale.
    p.setClipPath(shape);
    p.strokePath(shape, QPen(base.darker(150), 2 * px, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.restore();
}

void body(QPainter& p, const QRectF& r, qreal radius, const QColor& base, qreal px)
{
    body(p, rounded(r, radius), base, px);
}

void line(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width)
{
    p.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void line(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width)
{
    QPainterPath path(from);
    path.lineTo(to);
    line(p, path, colour, width);
}

QPainterPath text(const QString& text, QPointF centre, qreal height, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(bold);
    // Just a working size, since the outline is rescaled below: with a cap height of 75, a height
    // of 7.5 gives a scale of 0.1.
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centre the glyphs' own outline, not the font's line box.
    const QRectF box = path.boundingRect();
    const qreal scale = height / QFontMetricsF(font).capHeight();
    // The calls take effect on the outline in reverse order: its middle moves to the origin, it is
    // scaled there, and then it goes to centre.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

namespace {

// A running-sum box blur along one row or column: `count` values, `stride`
// apart, read from `in` and written to `out`. Outside the picture counts as 0.
void blurRun(const int* in, int* out, int count, int stride, int radius)
{
    // With radius 1 the span is 3, so 0 9 0 becomes 3 3 3. The sum is divided by the full span
    // even at the borders, which makes values fade there. The two arrays must differ, because a
    // value is read again when it leaves the window.
    const int span = 2 * radius + 1;
    int sum = 0;
    // Starts before the first element so that the window is already filled when i reaches 0.
    for (int i = -radius - 1; i < count + radius; ++i) {
        const int enter = i + radius, leave = i - radius - 1;
        if (enter >= 0 && enter < count)
            sum += in[enter * stride];
        if (leave >= 0 && leave < count)
            sum -= in[leave * stride];
        if (i >= 0 && i < count)
            out[i * stride] = sum / span;
    }
}

// One pass along the rows and one down the columns of the alpha channel.
void boxBlurAlpha(std::vector<int>& alpha, int w, int h, int radius)
{
    std::vector<int> across(alpha.size());
    for (int y = 0; y < h; ++y)
        blurRun(&alpha[size_t(y) * w], &across[size_t(y) * w], w, 1, radius);
    // A column's neighbours lie w apart, hence the stride. The result lands back in alpha, ready
    // for another pass.
    for (int x = 0; x < w; ++x)
        blurRun(&across[x], &alpha[x], h, w, radius);
}

QImage silhouette(const QImage& image, int radius, const QColor& colour)
{
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    const int w = src.width(), h = src.height();
    std::vector<int> alpha(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * w + x] = qAlpha(src.pixel(x, y));
    // Each pass uses half the radius, but at least 1: a radius of 8 blurs three times by 4. A
    // radius of 0 leaves the silhouette sharp.
    for (int pass = 0; pass < 3 && radius > 0; ++pass)
        boxBlurAlpha(alpha, w, h, std::max(1, radius / 2));
    // Every pixel gets the same colour and only the alpha varies. The alpha of colour itself is
    // not used.
    QImage out(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.setPixel(
                x, y, qRgba(colour.red(), colour.green(), colour.blue(), alpha[size_t(y) * w + x]));
    return out;
}

} // namespace

QImage blurred(const QImage& image, int radius)
{
    return silhouette(image, radius, Qt::black);
}

QImage withShadow(const QImage& image, int radius, QPointF offset, qreal opacity,
                  const QColor& colour)
{
    // The result keeps the image's size, so the picture needs an empty margin; shadow that falls
    // outside it is cut off.
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setOpacity(opacity);
    p.drawImage(offset, silhouette(image, radius, colour));
    p.setOpacity(1);
    p.drawImage(0, 0, image);
    return out;
}

QImage withHalo(const QImage& image, int radius, qreal strength, const QColor& colour)
{
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    const QImage halo = silhouette(image, radius, colour);
    // Drawing the halo more than once makes it denser without making it wider.
    for (qreal left = strength; left > 0; left -= 1) {
        // A strength of 2.5 draws the halo at opacity 1, 1 and 0.5; zero or less draws none.
        p.setOpacity(std::min<qreal>(left, 1));
        p.drawImage(0, 0, halo);
    }
    p.setOpacity(1);
    p.drawImage(0, 0, image);
    return out;
}

} // namespace draw

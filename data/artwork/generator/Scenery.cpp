/*
 * Paints layered scenery with QPainter, from solid hill outlines to translucent radial gradients.
 * The hill painter fills one skyline path per layer in list order, while clouds and the larger
 * stars are built from the same radial glow. The scattered pieces take each position, size and
 * opacity from a generator started with the caller's seed. Most painters here leave their own pen
 * and brush set, so callers choose theirs again afterwards.
 */
#include "Scenery.h"

#include <QRandomGenerator>
#include <QtMath>
#include <vector>

namespace scenery {

QPainterPath ridge(qreal width, qreal bottom, qreal base, std::initializer_list<Wave> waves)
{
    QPainterPath path(QPointF(0, bottom));
    // Steps run past `width`, so the closing edge falls outside the picture: width 640 gives
    // points up to x = 648.
    for (qreal x = 0; x <= width + 8; x += 8) {
        qreal y = base;
        for (const Wave& w : waves)
            y += w.amplitude * qSin(2 * M_PI * x / w.wavelength + w.phase);
        path.lineTo(x, y);
    }
    path.lineTo(width + 8, bottom);
    path.closeSubpath();
    return path;
}

void hills(QPainter& p, qreal width, qreal bottom, std::initializer_list<Hill> hills)
{
    for (const Hill& hill : hills)
        p.fillPath(ridge(width, bottom, hill.base, hill.waves), hill.colour);
}

void glow(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    QRadialGradient g(centre, radius);
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(0, colour);
    g.setColorAt(1, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void cloud(QPainter& p, QPointF centre, qreal width, qreal opacity)
{
    const QColor white(255, 255, 255, int(255 * opacity));
    // Offsets and radii are fractions of the width; the puffs reach from -0.54 to 0.52, and their
    // opacity builds up where they overlap.
    const struct {
        qreal dx, dy, r;
    } puffs[] = {{-0.32, 0.05, 0.22},
                 {-0.12, -0.08, 0.28},
                 {0.12, -0.04, 0.25},
                 {0.32, 0.06, 0.2},
                 {0.0, 0.1, 0.3}};
    for (const auto& puff : puffs)
        glow(p, centre + QPointF(puff.dx * width, puff.dy * width), puff.r * width, white);
}

void stars(QPainter& p, const QRectF& area, int count, quint32 seed)
{
    QRandomGenerator random(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + random.bounded(area.width()),
                         area.top() + random.bounded(area.height()));
        // Cubing favours small stars: a draw of 0.5 gives 0.625 in a range of 0.4 to 2.2, and
        // about one in eight passes 1.6 and gets a halo.
        const qreal size = 0.4 + qPow(random.bounded(1.0), 3) * 1.8;
        const int alpha = 110 + random.bounded(146);
        p.setBrush(QColor(255, 250, 235, alpha));
        p.drawEllipse(at, size, size);
        if (size > 1.6)
            glow(p, at, size * 5, QColor(255, 250, 235, 60));
    }
}

void bokeh(QPainter& p, const QRectF& area, int count, quint32 seed,
           std::initializer_list<QColor> colours)
{
    QRandomGenerator random(seed);
    // Must hold at least one colour, since the index below is drawn from its size.
    const std::vector<QColor> palette(colours);
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + random.bounded(area.width()),
                         area.top() + random.bounded(area.height()));
        const qreal radius = 12 + random.bounded(70.0);
        QColor c = palette[size_t(random.bounded(int(palette.size())))];
        c.setAlpha(25 + random.bounded(45));
        QRadialGradient g(at, radius);
        QColor rim = c;
        rim.setAlpha(std::min(255, c.alpha() + 20));
        QColor none = c;
        none.setAlpha(0);
        g.setColorAt(0, c);
        g.setColorAt(0.85, rim);
        g.setColorAt(1, none);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(at, radius, radius);
    }
}

} // namespace scenery

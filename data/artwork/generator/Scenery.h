#pragma once
// Landscape pieces for the large pictures: ridges of hills, soft glows and
// clouds, star fields. Sizes are in pixels of the picture being painted.
#include <QPainter>
#include <QPainterPath>
#include <initializer_list>

namespace scenery {

struct Wave {
    qreal amplitude;
    qreal wavelength;
    qreal phase;
};

// The area under a skyline at `base` height that rises and falls by the sum
// of `waves`, across `width` pixels, down to `bottom`.
QPainterPath ridge(qreal width, qreal bottom, qreal base, std::initializer_list<Wave> waves);

struct Hill {
    qreal base;
    QColor colour;
    std::initializer_list<Wave> waves;
};
// Ranges of `hills` from the farthest to the nearest, each drawn over the ones
// behind it.
void hills(QPainter& p, qreal width, qreal bottom, std::initializer_list<Hill> hills);

// A round glow fading out from `colour` at the centre to nothing at `radius`.
void glow(QPainter& p, QPointF centre, qreal radius, const QColor& colour);
// A soft cloud of overlapping glows, about `width` pixels wide.
void cloud(QPainter& p, QPointF centre, qreal width, qreal opacity);
// `count` stars scattered over `area`, the same ones for the same `seed`.
void stars(QPainter& p, const QRectF& area, int count, quint32 seed);
// Round, blurred spots of light in `colours`, as out of focus.
void bokeh(QPainter& p, const QRectF& area, int count, quint32 seed,
           std::initializer_list<QColor> colours);

} // namespace scenery

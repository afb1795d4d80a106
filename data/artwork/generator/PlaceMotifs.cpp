// Pictograms of places and things: home, computer, folders' contents, system.
#include "Motifs.h"

#include "Draw.h"
#include "Palette.h"
#include "Shapes.h"

using namespace palette;

namespace motif {

void house(QPainter& p, qreal px)
{
    // The chimney and the window are left out at taskbar size. Otherwise the chimney is painted
    // first, so that the roof overlaps it.
    if (!tiny(px))
        draw::body(p, QRectF(31, 8, 6, 12), 1, kCoralDark, px);
    draw::body(p, QRectF(9, 21, 30, 22), 1.5, QColor(0xf6, 0xe6, 0xc6), px);
    const QPainterPath roof =
        draw::polygon({{2, 25}, {24, 5}, {46, 25}, {42, 28}, {24, 12}, {6, 28}});
    draw::body(p, roof, kCoral, px);
    draw::body(p, QRectF(19.5, 29, 9, 14), 1.5, kWood, px);
    if (!tiny(px))
        draw::body(p, QRectF(31, 28, 6, 6), 1, kSkyLight, px);
}

void monitor(QPainter& p, qreal px)
{
    // The neck comes first, because the foot then covers its lower end and the case its top.
    p.fillRect(QRectF(20, 34, 8, 6), kSlateLight);
    draw::body(p, QRectF(13, 39, 22, 5), 2, kSlate, px);
    draw::body(p, QRectF(3, 6, 42, 30), 3, kSlateDark, px);
    const QRectF screen(6, 9, 36, 24);
    p.fillRect(screen, draw::vertical(screen, kSkyLight, kSky));
    if (!tiny(px)) {
        const QPainterPath glare = draw::polygon({{6, 9}, {26, 9}, {12, 33}, {6, 33}});
        p.fillPath(glare, QColor(255, 255, 255, 45));
    }
}

void desktop(QPainter& p, qreal px)
{
    monitor(p, px);
    // Must match the screen rectangle in monitor(), whose blue screen and glare are painted over
    // here.
    const QRectF screen(6, 9, 36, 24);
    p.fillRect(screen, draw::vertical(screen, kBerryLight, kBerry));
    QPainterPath hill;
    hill.moveTo(6, 29);
    hill.quadTo(24, 19, 42, 28);
    hill.lineTo(42, 33);
    hill.lineTo(6, 33);
    p.fillPath(hill, kLeaf);
    // At taskbar size, where px is 3, a height of 3 units is exactly one device pixel.
    p.fillRect(QRectF(6, 9, 36, tiny(px) ? 3 : 2.5), kSlateDark);
    if (!tiny(px))
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(9, 13.5 + 5.5 * i, 4, 3.5), kPaper);
}

void clapper(QPainter& p, qreal px)
{
    const QRectF board(4, 18, 40, 26);
    draw::body(p, board, 3, kSlateDark, px);
    // The clapstick, raised a little, with its white bars.
    p.save();
    // Moves the origin to the stick's left end, so that the turn by -10 degrees raises the right
    // end.
    p.translate(5, 17);
    p.rotate(-10);
    const QRectF stick(0, -8, 39, 7);
    draw::body(p, stick, 1.5, kSlateDark, px);
    // The clip keeps a rim of one device pixel round the stick and trims the bars that stick out
    // at both ends: the first starts at x -4 and the last reaches 46, while the stick runs from 0
    // to 39. It turns with the stick, and restore() lifts it before the play sign is drawn.
    p.setClipRect(stick.adjusted(px, px, -px, -px));
    for (qreal x = -4; x < 40; x += 10) {
        const QPainterPath bar = draw::polygon({{x, 0}, {x + 5, -8}, {x + 10, -8}, {x + 5, 0}});
        p.fillPath(bar, kPaper);
    }
    p.restore();
    const QPainterPath play = draw::polygon({{19, 24}, {19, 38}, {31, 31}});
    p.fillPath(play, kAmber);
}

void pictures(QPainter& p, qreal px)
{
    shape::photo(p, QRectF(3, 7, 42, 34), px);
}

void documents(QPainter& p, qreal px)
{
    shape::page(p, QRectF(15, 3, 27, 34), 8, px, kMist.lighter(104));
    shape::page(p, QRectF(7, 10, 27, 35), 8, px, kPaper);
    if (tiny(px)) {
        shape::textLines(p, 12, 29, 24, 38, 6, px);
        return;
    }
    p.fillRect(QRectF(11, 16, 12, 3), kBerry);
    shape::textLines(p, 11, 30, 24, 41, 4.5, px);
}

void download(QPainter& p, qreal px)
{
    QPainterPath tray;
    tray.moveTo(6, 30);
    tray.lineTo(6, 42);
    tray.lineTo(42, 42);
    tray.lineTo(42, 30);
    // 6 units make two device pixels at taskbar size.
    draw::line(p, tray, kSlate, tiny(px) ? 6 : 4.5);
    const QPainterPath arrow =
        draw::polygon({{19, 4}, {29, 4}, {29, 19}, {38, 19}, {24, 35}, {10, 19}, {19, 19}});
    draw::body(p, arrow, kLeaf, px);
}

void bin(QPainter& p, qreal px)
{
    const QPainterPath can = draw::polygon({{10, 14}, {38, 14}, {35, 44}, {13, 44}});
    draw::body(p, can, kSlateLight, px);
    if (!tiny(px))
        for (const qreal x : {18.0, 24.0, 30.0})
            draw::line(p, QPointF(x, 19), QPointF(x + (x - 24) * 0.1, 39), kSlate, 2);
    draw::body(p, QRectF(18, 4, 12, 7), 2, kSlate, px);
    // Clear mode erases what is already drawn, so the handle's opening becomes transparent, which
    // needs a target with an alpha channel. The normal mode must be back before the lid is drawn,
    // or the lid would erase too.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(QRectF(21, 7, 6, 4), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    draw::body(p, QRectF(6, 9, 36, 6), 2, kSlate, px);
}

void notes(QPainter& p, qreal px)
{
    // Two beamed eighth notes.
    const QColor ink = kBerry;
    const QPainterPath beam = draw::polygon({{18, 11}, {40, 5}, {40, 11}, {18, 17}});
    p.fillPath(beam, ink.darker(115));
    const qreal stem = tiny(px) ? 4 : 3;
    p.fillRect(QRectF(18, 12, stem, 24), ink.darker(115));
    // Measured back from 40, so the stem's outer edge stays at the beam's end for both widths.
    p.fillRect(QRectF(40 - stem, 6, stem, 25), ink.darker(115));
    for (const QPointF head : {QPointF(13.5, 37), QPointF(35.5, 32)}) {
        // With the origin at the head's centre, the oval tilts in place instead of swinging round
        // the corner of the picture.
        p.save();
        p.translate(head);
        p.rotate(-20);
        draw::body(p, draw::oval(QRectF(-7.5, -5.5, 15, 11)), ink, px);
        p.restore();
    }
}

void globe(QPainter& p, qreal px)
{
    shape::globe(p, QRectF(4, 4, 40, 40), px);
}

void webPage(QPainter& p, qreal px)
{
    shape::page(p, QRectF(6, 3, 30, 40), 9, px, kPaper);
    shape::textLines(p, 11, 30, 16, 26, tiny(px) ? 6 : 4.5, px);
    // Drawn last, so it lies over the page's lower right corner.
    shape::globe(p, QRectF(22, 22, 24, 24), px);
}

void disc(QPainter& p, qreal px)
{
    QPainterPath ring = draw::oval(QRectF(3, 3, 42, 42));
    QPainterPath hole = draw::oval(QRectF(19.5, 19.5, 9, 9));
    ring = ring.subtracted(hole);
    draw::body(p, ring, kMist, px);
    // A rainbow sheen turning round the centre.
    QConicalGradient sheen(24, 24, 30);
    // The first and last tints are the same, so no seam shows where the sheen closes its circle.
    const QColor tints[] = {kSkyLight, kPink, kAmberLight, kLeafLight, kSkyLight};
    for (int i = 0; i < 5; ++i) {
        QColor c = tints[i];
        c.setAlpha(120);
        sheen.setColorAt(i / 4.0, c);
    }
    p.fillPath(ring, sheen);
    p.setPen(QPen(kSlateLight, px));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(24, 24), 9, 9);
    p.drawEllipse(QPointF(24, 24), 20.5, 20.5);
}

void sliders(QPainter& p, qreal px)
{
    // At taskbar size the panel behind the sliders would only blur them.
    if (!tiny(px))
        draw::body(p, QRectF(4, 5, 40, 38), 6, kMist, px);
    const QColor knobs[] = {kSky, kAmber, kCoral};
    const qreal at[] = {31, 17, 26};
    // The rows are centred on y 24. They lie at 14, 24 and 34 normally and at 10, 24 and 38 at
    // taskbar size, where the lowest knob, of radius 6.5, still ends at 44.5.
    const qreal gap = tiny(px) ? 14 : 10;
    const qreal knob = tiny(px) ? 6.5 : 4.5;
    for (int i = 0; i < 3; ++i) {
        const qreal y = 24 + gap * (i - 1);
        draw::line(p, QPointF(tiny(px) ? 4 : 11, y), QPointF(tiny(px) ? 44 : 37, y),
                   tiny(px) ? kSlate : kSlateLight, tiny(px) ? 3 : 2.5);
        draw::body(p, draw::oval(QRectF(at[i] - knob, y - knob, 2 * knob, 2 * knob)), knobs[i], px);
    }
}

void shield(QPainter& p, qreal px)
{
    QPainterPath outline;
    outline.moveTo(24, 3);
    outline.lineTo(42, 9);
    outline.lineTo(42, 22);
    outline.cubicTo(42, 33, 34, 41, 24, 45);
    outline.cubicTo(14, 41, 6, 33, 6, 22);
    outline.lineTo(6, 9);
    outline.closeSubpath();
    draw::body(p, outline, kSkyDark, px);
    // Lightens the right half. It stays 3 units inside the right edge, so a rim of the darker
    // shield remains beside it.
    QPainterPath half;
    half.moveTo(24, 6.5);
    half.lineTo(39, 11.5);
    half.lineTo(39, 22);
    half.cubicTo(39, 31, 32.5, 38, 24, 41.5);
    half.closeSubpath();
    p.fillPath(half, QColor(255, 255, 255, 40));
    // A keyhole.
    QPainterPath hole = draw::oval(QRectF(19, 13, 10, 10));
    // The foot starts at y 20, above the hole's lower edge at 23, so the two join into one keyhole
    // shape.
    const QPainterPath foot = draw::polygon({{21.5, 20}, {26.5, 20}, {28, 32}, {20, 32}});
    p.fillPath(hole.united(foot), kPaper);
}

void help(QPainter& p, qreal px)
{
    draw::body(p, draw::oval(QRectF(3, 3, 42, 42)), kSky, px);
    p.fillPath(draw::text(QStringLiteral("?"), QPointF(24.5, 24.5), tiny(px) ? 27 : 25), kPaper);
}

void power(QPainter& p, qreal px)
{
    draw::body(p, draw::oval(QRectF(3, 3, 42, 42)), kCoral, px);
    const qreal w = tiny(px) ? 5 : 4;
    QPainterPath arc;
    // arcTo() draws a line from the current point to the arc, so the path is first moved to the
    // arc's start. From 125 degrees a sweep of 290 ends at 55, which leaves a 70-degree gap at the
    // top for the upright bar.
    arc.arcMoveTo(QRectF(13, 14, 22, 22), 125);
    arc.arcTo(QRectF(13, 14, 22, 22), 125, 290);
    draw::line(p, arc, kPaper, w);
    draw::line(p, QPointF(24, 10), QPointF(24, 24), kPaper, w);
}

} // namespace motif

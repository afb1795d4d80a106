// Pictograms of the programs and program groups of the menus.
#include "Motifs.h"

#include "Draw.h"
#include "Palette.h"
#include "Shapes.h"

using namespace palette;

namespace motif {

void toolbox(QPainter& p, qreal px)
{
    // The handle goes down first: its ends reach y 18, two units into the case that starts at 16,
    // so the case hides them.
    QPainterPath handle;
    handle.moveTo(16, 18);
    handle.lineTo(16, 10);
    handle.quadTo(16, 8, 18, 8);
    handle.lineTo(30, 8);
    handle.quadTo(32, 8, 32, 10);
    handle.lineTo(32, 18);
    draw::line(p, handle, kSlate, tiny(px) ? 5 : 3.5);
    draw::body(p, QRectF(4, 16, 40, 28), 3.5, kCoral, px);
    // Inset by px at both sides, the seam leaves the case's one-pixel edge unbroken: at px 3 it
    // runs from x 7 to 41.
    p.fillRect(QRectF(4 + px, 25, 40 - 2 * px, 2), kCoralDark);
    draw::body(p, QRectF(20, 22, 8, 8), 1.5, kAmberLight, px);
}

void gamepad(QPainter& p, qreal px)
{
    QPainterPath pad = draw::rounded(QRectF(3, 13, 42, 22), 11);
    // Pad and grips merge into one outline before painting, because draw::body edges whatever
    // shape it gets; three separate bodies would show edge lines where they overlap.
    pad = pad.united(draw::oval(QRectF(3, 20, 17, 22)));
    pad = pad.united(draw::oval(QRectF(28, 20, 17, 22)));
    draw::body(p, pad, kBerry, px);
    const qreal arm = tiny(px) ? 4 : 3.2;
    // Both bars are centred on (15, 24), so arm changes only their thickness: at 4 the flat one
    // covers y 22 to 26.
    p.fillRect(QRectF(9, 24 - arm / 2, 12, arm), kPaper);
    p.fillRect(QRectF(15 - arm / 2, 18, arm, 12), kPaper);
    draw::body(p, draw::oval(QRectF(30, 24, 6.5, 6.5)), kCoral, px);
    draw::body(p, draw::oval(QRectF(35, 18, 6.5, 6.5)), kAmber, px);
}

void artistPalette(QPainter& p, qreal px)
{
    QPainterPath board;
    board.moveTo(24, 5);
    board.cubicTo(38, 5, 46, 14, 45, 24);
    board.cubicTo(44, 32, 38, 31, 35, 34);
    board.cubicTo(32, 37, 37, 44, 27, 44);
    board.cubicTo(13, 44, 3, 36, 3, 24);
    board.cubicTo(3, 13, 12, 5, 24, 5);
    // The hole is cut out of the path rather than painted on, so the picture stays transparent
    // there.
    board = board.subtracted(draw::oval(QRectF(26, 31, 7, 6)));
    draw::body(p, board, QColor(0xf0, 0xd6, 0xa4), px);
    const QPointF dots[] = {{12, 27}, {13, 16}, {23, 11}, {34, 15}};
    const QColor paints[] = {kBerry, kCoral, kAmber, kSky};
    // At px 3 the larger radius makes a dab 9 units wide, three whole pixels. The loop reads dots
    // and paints in pairs, so both need an entry for each index.
    const qreal r = tiny(px) ? 4.5 : 3.8;
    for (int i = 0; i < 4; ++i)
        draw::body(p, draw::oval(QRectF(dots[i].x() - r, dots[i].y() - r, 2 * r, 2 * r)), paints[i],
                   px);
}

void briefcase(QPainter& p, qreal px)
{
    // Only the upper arch of this ring stays visible; the case, painted next from y 14 down,
    // covers the rest.
    draw::line(p, draw::rounded(QRectF(17, 7, 14, 12), 3), kWood.darker(140), tiny(px) ? 5 : 3.5);
    draw::body(p, QRectF(3, 14, 42, 29), 4, kWood, px);
    p.fillRect(QRectF(3 + px, 25, 42 - 2 * px, 2), kWood.darker(130));
    draw::body(p, QRectF(20, 21, 8, 9), 1.5, kAmberLight, px);
}

void notepad(QPainter& p, qreal px)
{
    draw::body(p, QRectF(7, 6, 30, 39), 2, QColor(0xff, 0xe8, 0x96), px);
    draw::body(p, QRectF(7, 4, 30, 8), 2, kCoral, px);
    // The gap also decides how many rules fit above y 42: a step of 6 gives four, at 18, 24, 30
    // and 36, while 5.5 gives a fifth at 40.
    const qreal gap = tiny(px) ? 6 : 5.5;
    for (qreal y = 18; y < 42; y += gap)
        draw::line(p, QPointF(11, y), QPointF(33, y), kAmberDark, tiny(px) ? 2 : 1.2);
    shape::pencil(p, QPointF(22, 40), QPointF(44, 12), tiny(px) ? 7 : 6, kSky, px);
}

void calculator(QPainter& p, qreal px)
{
    draw::body(p, QRectF(8, 3, 32, 42), 4, kSlate, px);
    draw::body(p, QRectF(12, 7, 24, 10), 1.5, QColor(0xcf, 0xe8, 0xc2), px);
    if (!tiny(px))
        p.fillPath(draw::text(QStringLiteral("42"), QPointF(29, 12), 5.5), kSlateDark);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // The last column gets the accent colour. The bottom right key spans x 29 to 35.5 and
            // y 36 to 41.5, which keeps the grid inside the case.
            const QColor key = col == 2 ? kCoral : kMist;
            const QRectF r(12 + 8.5 * col, 21 + 7.5 * row, 6.5, 5.5);
            // At px 3 a key is only about two pixels each way, so a one-pixel edge would swallow
            // its colour; a flat fill keeps it readable.
            if (tiny(px))
                p.fillRect(r, key);
            else
                draw::body(p, r, 1.2, key, px);
        }
}

void launcher(QPainter& p, qreal px)
{
    draw::body(p, QRectF(3, 5, 36, 30), 3, kPaper, px);
    draw::body(p, QRectF(3, 5, 36, 8), 3, kBerry, px);
    // This strip covers the title bar's lower 3 units, the height of its corner radius, so the bar
    // meets the window with a straight line instead of rounded corners.
    p.fillRect(QRectF(3 + px, 10, 36 - 2 * px, 3), kBerry.darker(106));
    if (!tiny(px))
        shape::textLines(p, 8, 24, 18, 28, 5, px);
    draw::body(p, draw::oval(QRectF(23, 22, 23, 23)), kLeaf, px);
    // The corners average to about (34.3, 33.5), close to the disc's centre at (34.5, 33.5);
    // centring the triangle's box instead would make it look shifted to the left.
    const QPainterPath play = draw::polygon({{31, 27.5}, {31, 39.5}, {41, 33.5}});
    p.fillPath(play, kPaper);
}

void sudoku(QPainter& p, qreal px)
{
    const QRectF board(4, 4, 40, 40);
    draw::body(p, board, 3, kPaper, px);
    const qreal cell = 40.0 / 3;
    const qreal w = tiny(px) ? 3 : 2;
    // The two inner lines each way fall at about 17.3 and 30.7, and stop 2 units short of the
    // board's rim.
    for (int i = 1; i < 3; ++i) {
        draw::line(p, QPointF(4 + cell * i, 6), QPointF(4 + cell * i, 42), kSlate, w);
        draw::line(p, QPointF(6, 4 + cell * i), QPointF(42, 4 + cell * i), kSlate, w);
    }
    // Some numbers given, some cells still to fill. Too small for digits,
    // the taskbar glyph shows the given cells as coloured squares.
    const char* digits = "53  7 6 9";
    // The string holds the board row by row, one character per cell, so it must keep nine
    // characters, blanks included. Index 4, the 7, gives column 1 and row 1, centred on (24, 24).
    for (int i = 0; i < 9; ++i) {
        if (digits[i] == ' ')
            continue;
        const int column = i % 3, row = i / 3;
        const QPointF c(4 + cell * (column + 0.5), 4 + cell * (row + 0.5));
        // Among the filled cells only index 1, the 3, is odd, so it alone is painted in berry.
        const QColor colour = i % 2 ? kBerry : kInk;
        if (tiny(px))
            p.fillRect(QRectF(c.x() - 4.5, c.y() - 4.5, 9, 9), i % 2 ? kBerry : kSkyLight);
        else
            p.fillPath(draw::text(QString(QChar(digits[i])), c, 7.5), colour);
    }
}

void tria(QPainter& p, qreal px)
{
    const qreal w = 3;
    const QColor grid = tiny(px) ? kSlate : kSlateLight;
    // With a width of 3, these lines cover 15 to 18 and 30 to 33. At px 3 those are exactly the
    // sixth and eleventh pixels, so the taskbar grid stays sharp.
    for (const qreal at : {16.5, 31.5}) {
        draw::line(p, QPointF(at, 4), QPointF(at, 44), grid, w);
        draw::line(p, QPointF(4, at), QPointF(44, at), grid, w);
    }
    const qreal mark = tiny(px) ? 4.5 : 3.5;
    const qreal reach = tiny(px) ? 5 : 4;
    const auto cross = [&](QPointF c) {
        draw::line(p, c + QPointF(-reach, -reach), c + QPointF(reach, reach), kCoral, mark);
        draw::line(p, c + QPointF(-reach, reach), c + QPointF(reach, -reach), kCoral, mark);
    };
    const auto nought = [&](QPointF c) {
        p.setPen(QPen(kSky, mark));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 4.5, 4.5);
    };
    cross({9, 9});
    nought({24, 24});
    cross({39, 39});
    if (!tiny(px))
        nought({39, 9});
}

void pacman(QPainter& p, qreal px)
{
    QPainterPath body;
    body.moveTo(20, 24);
    // Angles run counterclockwise from three o'clock, so the arc goes from 35 to 325 degrees and
    // leaves a 70 degree mouth facing right. Starting the path at the circle's centre makes the
    // jaws straight.
    body.arcTo(QRectF(3, 7, 34, 34), 35, 290);
    body.closeSubpath();
    draw::body(p, body, kAmber, px);
    p.setPen(Qt::NoPen);
    p.setBrush(kSlateDark);
    p.drawEllipse(QPointF(21, 15), 2.6, 2.6);
    p.setBrush(kBerry);
    // The first pellet sits inside the open mouth, whose circle ends at x 37; the second waits
    // outside it.
    for (const qreal x : {34.0, 43.0})
        p.drawEllipse(QPointF(x, 24), 2.6, 2.6);
}

void album(QPainter& p, qreal px)
{
    p.save();
    p.translate(24, 24);
    p.rotate(-12);
    draw::body(p, QRectF(-19, -15, 36, 29), 2.5, kMist, px);
    // Undoing the first tilt lets the front photo turn about its own point; otherwise both
    // rotations would add up.
    p.restore();
    p.save();
    p.translate(26, 27);
    p.rotate(6);
    shape::photo(p, QRectF(-19, -15, 38, 30), px);
    p.restore();
}

void brush(QPainter& p, qreal px)
{
    // A stroke of paint and the brush that laid it.
    QPainterPath stroke(QPointF(5, 40));
    stroke.cubicTo(12, 32, 20, 44, 30, 38);
    draw::line(p, stroke, kCoral, tiny(px) ? 6 : 5);
    p.save();
    p.translate(17, 30);
    // From here x runs along the brush, with the handle's end pointing up and right: (35, 0) lands
    // near (41.7, 5.3).
    p.rotate(-45);
    draw::body(p, QRectF(13, -3, 22, 6), 3, kWood, px);
    // Ferrule and bristles each overlap the part before them, by 1 and 0.5 units, so no gap opens
    // along the slanted joints.
    draw::body(p, QRectF(6, -3.5, 8, 7), 1, kSlateLight, px);
    QPainterPath tip;
    tip.moveTo(6.5, -3.5);
    tip.cubicTo(2, -3.5, 0, -1, -3, 0);
    tip.cubicTo(0, 1, 2, 3.5, 6.5, 3.5);
    tip.closeSubpath();
    draw::body(p, tip, kCoral, px);
    p.restore();
}

namespace {

// An office document: a page with `detail` on it and a letter badge at its left.
template <typename Detail>
void officeDocument(QPainter& p, qreal px, const QColor& colour, const QString& letter,
                    Detail detail)
{
    shape::page(p, QRectF(14, 3, 30, 42), 9, px, kPaper);
    detail();
    // The badge comes last and covers x 3 to 25, so details should start to the right of that.
    shape::letterBadge(p, QRectF(3, 15, 22, 22), colour, letter, px);
}

const QColor kOrange{0xe8, 0x76, 0x2d};

} // namespace

void word(QPainter& p, qreal px)
{
    officeDocument(p, px, kSky, QStringLiteral("W"),
                   [&] { shape::textLines(p, 28, 39, 16, 40, tiny(px) ? 6 : 4.5, px); });
}

void sheet(QPainter& p, qreal px)
{
    officeDocument(p, px, kLeafDark, QStringLiteral("X"), [&] {
        // Five rules, from 15 to 40. The step of 6.25 is exact in binary, so y reaches 40
        // precisely and the last rule is not lost to rounding.
        for (qreal y = 15; y <= 40; y += 6.25)
            draw::line(p, QPointF(27, y), QPointF(40, y), kLeafLight, 1.4);
        for (const qreal x : {31.0, 36.0})
            draw::line(p, QPointF(x, 15), QPointF(x, 40), kLeafLight, 1.4);
    });
}

void slides(QPainter& p, qreal px)
{
    officeDocument(p, px, kOrange, QStringLiteral("P"), [&] {
        const QRectF pie(27, 17, 14, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(kOrange.lighter(130));
        p.drawEllipse(pie);
        p.setBrush(kOrange);
        // Qt counts pie angles in sixteenths of a degree: this wedge starts at twelve o'clock and
        // sweeps a third of the disc counterclockwise over the lighter one.
        p.drawPie(pie, 90 * 16, 120 * 16);
        shape::textLines(p, 27, 40, 36, 40, 4, px);
    });
}

} // namespace motif

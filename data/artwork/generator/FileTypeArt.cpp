// ./icone/: the file-type icons of the folder windows and the Pacman pieces.
#include "Draw.h"
#include "Motifs.h"
#include "Output.h"
#include "Palette.h"
#include "Sets.h"
#include "Shapes.h"

using namespace palette;

namespace {

constexpr int kIconSide = 48;

// Paints 48 pixels for a 48-unit box, so px is 1 here and a design unit is one pixel. The shadow
// is added to the finished picture, and the file goes to the app tree under the given name, which
// must be Latin-1.
void writeIcon(Output& out, const char* name, const draw::Painting& paint)
{
    const QImage icon = draw::picture(kIconSide, 48, paint);
    out.app(QStringLiteral("icone/%1.png").arg(QLatin1String(name)),
            draw::withShadow(icon, 2, {0, 1}, 0.3));
}

// The page every document icon starts from.
void blankPage(QPainter& p, qreal px)
{
    // The contents are placed by hand against this rectangle, x 9 to 39 and y 3 to 45, so moving
    // it means moving them too.
    shape::page(p, QRectF(9, 3, 30, 42), 10, px, kPaper);
}

// A wide label stuck across the page, as the pdf icon wears its name.
void label(QPainter& p, const QString& text, const QColor& colour, qreal px)
{
    // Starts 4 units left of the page, so it looks stuck on. The text's point (20, 31.5) is the
    // middle of this box.
    draw::body(p, QRectF(5, 25, 30, 13), 2.5, colour, px);
    p.fillPath(draw::text(text, {20, 31.5}, 7), kPaper);
}

void zipper(QPainter& p, qreal px)
{
    // Seven teeth alternate between x 19 and 22. The last starts at y 23.2 and ends at 25.4, just
    // above the pull at 26.
    for (int i = 0; i < 7; ++i) {
        const qreal y = 4 + 3.2 * i;
        p.fillRect(QRectF(i % 2 ? 22 : 19, y, 4.5, 2.2), kSlate);
    }
    draw::body(p, QRectF(18.5, 26, 8, 12), 2, kAmber, px);
    p.fillRect(QRectF(21, 31, 3, 4.5), kAmberDark.darker(120));
}

void filmStrip(QPainter& p, qreal px)
{
    // Inset by one device pixel at both sides, so the page's side outlines stay visible.
    const QRectF strip(9 + px, 18, 30 - 2 * px, 18);
    p.fillRect(strip, kSlateDark);
    for (qreal x = 11; x < 38; x += 4.5) {
        p.fillRect(QRectF(x, 19.5, 2.5, 2), kMist);
        p.fillRect(QRectF(x, 32.5, 2.5, 2), kMist);
    }
    const QPainterPath play = draw::polygon({{20.5, 23}, {20.5, 31}, {28, 27}});
    p.fillPath(play, kAmber);
}

// A smaller pictogram placed on the lower part of a page.
void onPage(QPainter& p, qreal px, motif::Motif m, const QRectF& where)
{
    p.save();
    p.translate(where.topLeft());
    p.scale(where.width() / 48, where.height() / 48);
    // The motif draws in a box scaled by width / 48, so px grows by the inverse to keep outlines
    // one device pixel wide. For the 26-unit notes px becomes about 1.85, which tiny() counts as
    // small, so notes() draws its thicker stems. `where` should be square, as its width alone sets
    // the new px.
    m(p, px * 48 / where.width());
    p.restore();
}

} // namespace

void drawFileTypes(Output& out)
{
    writeIcon(out, "folder", [](QPainter& p, qreal px) { shape::folder(p, px); });
    writeIcon(out, "application-text", [](QPainter& p, qreal px) {
        blankPage(p, px);
        shape::textLines(p, 14, 33, 15, 40, 4.2, px);
    });
    writeIcon(out, "image-png", [](QPainter& p, qreal px) {
        blankPage(p, px);
        shape::photo(p, QRectF(12, 18, 24, 20), px);
    });
    writeIcon(out, "msword", motif::word);
    writeIcon(out, "excel", motif::sheet);
    writeIcon(out, "powerpoint", motif::slides);
    writeIcon(out, "pdf", [](QPainter& p, qreal px) {
        blankPage(p, px);
        shape::textLines(p, 14, 33, 11, 20, 4.2, px);
        label(p, QStringLiteral("PDF"), kCoral, px);
    });
    writeIcon(out, "html", motif::webPage);
    writeIcon(out, "zip", [](QPainter& p, qreal px) {
        blankPage(p, px);
        zipper(p, px);
    });
    writeIcon(out, "audio-midi", [](QPainter& p, qreal px) {
        blankPage(p, px);
        onPage(p, px, motif::notes, QRectF(11, 15, 26, 26));
    });
    writeIcon(out, "mime", [](QPainter& p, qreal px) {
        blankPage(p, px);
        filmStrip(p, px);
    });
    // Any other kind of file: a page with nothing on it.
    writeIcon(out, "zerosize", [](QPainter& p, qreal px) {
        // Repeats blankPage()'s rectangle with another fill, so both must change together.
        shape::page(p, QRectF(9, 3, 30, 42), 10, px, kMist.lighter(106));
    });
}

namespace {

constexpr int kPieceSide = 50;

// Pacman facing `degrees` (0 right, 90 up, 180 left, 270 down). Facing left
// is a mirror image, so the eye stays above the mouth.
QImage pacmanFacing(int degrees)
{
    return draw::picture(kPieceSide, kPieceSide, [degrees](QPainter& p, qreal px) {
        // With the origin in the middle, the mirroring and the turn below leave the piece centred.
        // Qt turns clockwise for positive angles, hence the minus sign before `degrees`.
        p.translate(25, 25);
        if (degrees == 180)
            p.scale(-1, 1);
        else
            p.rotate(-degrees);
        QPainterPath body;
        body.moveTo(-3, 0);
        // A line runs from the mouth's corner to the arc's start at 36 degrees. The arc sweeps 288
        // degrees and ends at 324, which leaves a 72-degree mouth centred on the right.
        body.arcTo(QRectF(-21, -21, 42, 42), 36, 288);
        body.closeSubpath();
        QRadialGradient shade(-7, -9, 30);
        shade.setColorAt(0, QColor(0xff, 0xee, 0x8a));
        shade.setColorAt(0.6, QColor(0xff, 0xd0, 0x2e));
        shade.setColorAt(1, kAmberDark);
        p.setPen(QPen(kAmberDark.darker(130), px));
        p.setBrush(shade);
        p.drawPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(kSlateDark);
        p.drawEllipse(QPointF(2, -11.5), 3, 3);
    });
}

QImage ghost(const QColor& colour)
{
    return draw::picture(kPieceSide, kPieceSide, [&](QPainter& p, qreal px) {
        QPainterPath body;
        body.moveTo(6, 44);
        body.lineTo(6, 24);
        body.arcTo(QRectF(6, 5, 38, 38), 180, -180);
        body.lineTo(44, 44);
        // The hem: four scallops.
        for (int i = 0; i < 4; ++i) {
            // The hem runs from right to left in steps of 9.5. Four steps cover the 38 units from
            // x 44 to x 6, so the count and the step must change together.
            const qreal right = 44 - 9.5 * i;
            body.quadTo(right - 2.4, 38.5, right - 4.75, 42);
            body.quadTo(right - 7.1, 45.5, right - 9.5, 40.5);
        }
        body.closeSubpath();
        p.setPen(QPen(colour.darker(160), px));
        p.setBrush(draw::vertical(QRectF(0, 5, 50, 40), colour.lighter(125), colour.darker(115)));
        p.drawPath(body);
        for (const qreal x : {18.0, 32.0}) {
            p.setPen(Qt::NoPen);
            p.setBrush(kPaper);
            p.drawEllipse(QPointF(x, 22), 5, 6.2);
            p.setBrush(kSkyDark.darker(140));
            p.drawEllipse(QPointF(x + 2, 23.5), 2.6, 2.8);
        }
    });
}

} // namespace

void drawPacman(Output& out)
{
    const std::pair<const char*, int> facings[] = {
        {"pacmanright", 0}, {"pacmanup", 90}, {"pacmanleft", 180}, {"pacmandown", 270}};
    for (const auto& [name, degrees] : facings)
        out.app(QStringLiteral("icone/%1.png").arg(QLatin1String(name)), pacmanFacing(degrees));

    const std::pair<const char*, QColor> ghosts[] = {{"ghost-pink", QColor(0xf7, 0x9e, 0xd0)},
                                                     {"ghost-cyan", QColor(0x4f, 0xdd, 0xe6)},
                                                     {"ghost-orange", QColor(0xff, 0xa2, 0x3f)},
                                                     {"ghost-red", QColor(0xec, 0x44, 0x3a)}};
    for (const auto& [name, colour] : ghosts)
        out.app(QStringLiteral("icone/%1.png").arg(QLatin1String(name)), ghost(colour));
}

// The four desktop wallpapers, each in its own colours so that a glance tells
// which desktop is showing: dawn (warm), bramble (berry), meadow (green),
// night (blue). Desktop 2's is the one set at start, so it carries the
// program's own bramble.
#include "Draw.h"
#include "data/artwork/ArtPaths.h"
#include "Output.h"
#include "Palette.h"
#include "Scenery.h"
#include "Sets.h"
#include "Shapes.h"

#include <QRandomGenerator>
#include <QtMath>

using namespace palette;

namespace {

// The painters below place suns, clouds, stems and hills at fixed pixel positions made for this
// size. Changing it crops or extends the pictures and does not rescale them.
constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr int kJpegQuality = 90;

// A new QImage holds undefined pixels, so it is filled before anything is painted. The format has
// no transparency, which suits JPEG output.
QImage canvas()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// Stops are fractions of the picture's height from 0 at the top to 1 at the bottom; 0.6 lies at
// about row 614. The whole canvas is covered, so this has to come before everything else in a
// picture.
void fillSky(QPainter& p, std::initializer_list<std::pair<qreal, QColor>> stops)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    for (const auto& [at, colour] : stops)
        sky.setColorAt(at, colour);
    p.fillRect(0, 0, kWidth, kHeight, sky);
}

// Painted from far to near. The sun reaches down to 770, while the farthest ridge moves between
// 642 and 758 (700 plus or minus 40 + 18), so the hills hide its lower part.
QImage dawn()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    fillSky(p, {{0, QColor(0x2c, 0x1f, 0x5a)},
                {0.35, QColor(0x9c, 0x44, 0x8c)},
                {0.6, QColor(0xf2, 0x7a, 0x5e)},
                {0.78, QColor(0xff, 0xc0, 0x74)},
                {1, QColor(0xff, 0xe2, 0xa0)}});
    scenery::glow(p, {860, 660}, 420, QColor(255, 214, 140, 150));
    p.setBrush(QColor(0xff, 0xf1, 0xc8));
    p.drawEllipse(QPointF(860, 660), 110, 110);
    scenery::cloud(p, {330, 330}, 420, 0.22);
    scenery::cloud(p, {1050, 240}, 360, 0.16);
    scenery::hills(p, kWidth, kHeight,
                   {{700, QColor(0xc8, 0x6a, 0x8e), {{40, 900, 0.5}, {18, 330, 1.7}}},
                    {770, QColor(0x93, 0x48, 0x82), {{55, 1100, 2.2}, {20, 410, 0.3}}},
                    {850, QColor(0x5e, 0x2c, 0x6c), {{60, 1300, 4.1}, {16, 260, 2.9}}},
                    {930, QColor(0x2d, 0x17, 0x42), {{45, 1500, 1.2}, {12, 300, 5.0}}}});
    return image;
}

// A bramble stem arching across the right half with leaves and berries.
void brambleBranch(QPainter& p)
{
    // Starts beyond the right edge, so the stem's cut end is never seen, and climbs to its tip at
    // (760, 170). The positions `at` below run along it from 0 at that hidden end to 1 at the tip.
    QPainterPath stem(QPointF(1320, 980));
    stem.cubicTo(980, 760, 1140, 380, 760, 170);
    // The wider dark stroke goes first and shows as a rim of 3 pixels on each side of the lighter
    // one.
    draw::line(p, stem, kLeafDark.darker(150), 18);
    draw::line(p, stem, kLeafDark, 12);
    const struct {
        qreal at, length, angle;
        QColor colour;
    } leaves[] = {{0.12, 190, 150, kLeaf}, {0.22, 170, 20, kLeafDark},
                  {0.4, 200, 170, kLeaf},  {0.55, 160, 40, kLeafDark},
                  {0.72, 170, 150, kLeaf}, {0.86, 140, 60, kLeafDark}};
    for (const auto& l : leaves)
        shape::leafBlade(p, stem.pointAtPercent(l.at), l.length, l.angle, l.colour, 1.5);
    const struct {
        qreal at;
        QPointF offset;
        qreal size;
    } berries[] = {
        {0.3, {-90, 70}, 190}, {0.47, {80, 80}, 160}, {0.64, {-90, 50}, 150}, {0.9, {40, 90}, 130}};
    for (const auto& b : berries) {
        // The offset moves the berry away from the stem, mostly downwards, so that it hangs.
        const QPointF at = stem.pointAtPercent(b.at) + b.offset;
        // The stalk ends 0.45 of the size above the berry's centre, just inside the calyx at 0.47.
        // For size 190 that is 85.5 against 89.3, and the berry, painted next, joins up with it
        // without a gap.
        draw::line(p, stem.pointAtPercent(b.at), at - QPointF(0, b.size * 0.45),
                   kLeafDark.darker(120), 6);
        shape::blackberry(p, at, b.size, 1.5);
    }
}

// The spots of light go under the branch, which therefore stands out sharply in front of them.
QImage bramble()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The farthest corner, bottom left, is about 1084 pixels from this centre, so the radius of
    // 1100 lets the picture darken all the way to its corners.
    QRadialGradient ground(900, 420, 1100);
    ground.setColorAt(0, QColor(0x7a, 0x45, 0xa8));
    ground.setColorAt(0.5, QColor(0x44, 0x22, 0x6e));
    ground.setColorAt(1, QColor(0x16, 0x0b, 0x28));
    p.fillRect(0, 0, kWidth, kHeight, ground);
    scenery::bokeh(p, QRectF(0, 0, kWidth, kHeight), 70, 7,
                   {kBerryLight, kPink, QColor(0xc9, 0xa6, 0xf0), kLeafLight});
    brambleBranch(p);
    return image;
}

QImage meadow()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The last two stops are equal, which keeps the haze even from about row 737 down, where the
    // hills begin to cover it.
    fillSky(p, {{0, QColor(0x3a, 0x8f, 0xd8)},
                {0.55, QColor(0x9c, 0xd4, 0xf6)},
                {0.72, QColor(0xe4, 0xf4, 0xfb)},
                {1, QColor(0xe4, 0xf4, 0xfb)}});
    scenery::glow(p, {1040, 180}, 260, QColor(255, 250, 215, 170));
    p.setBrush(QColor(0xff, 0xfa, 0xe0));
    p.drawEllipse(QPointF(1040, 180), 62, 62);
    scenery::cloud(p, {360, 220}, 480, 0.7);
    scenery::cloud(p, {760, 380}, 300, 0.55);
    scenery::cloud(p, {140, 480}, 260, 0.45);
    scenery::hills(p, kWidth, kHeight,
                   {{690, QColor(0xa9, 0xda, 0x8e), {{45, 1200, 1.1}, {15, 420, 2.6}}},
                    {760, QColor(0x72, 0xc0, 0x5e), {{60, 1000, 3.0}, {18, 360, 0.8}}},
                    {860, kLeaf, {{55, 1400, 5.2}, {14, 300, 1.9}}},
                    {960, kLeafDark, {{30, 1600, 0.4}, {10, 260, 3.3}}}});
    // Flowers in the near grass, thinning out towards the back.
    QRandomGenerator random(11);
    // The generator's seed is fixed, so each run scatters the same flowers. Adding or reordering
    // its calls in the loop changes them all.
    const QColor petals[] = {kPaper, kAmberLight, kPink, kCoralLight};
    for (int i = 0; i < 260; ++i) {
        // The power below 1 pushes values up and so crowds the flowers towards the bottom: 0.5
        // becomes 0.62, or row 966 instead of 950. Rows run from 880 to just under 1020.
        const qreal y = 880 + qPow(random.bounded(1.0), 0.7) * 140;
        // The cast selects the floating-point overload, which gives positions between whole
        // pixels.
        const qreal x = random.bounded(qreal(kWidth));
        // Nearer flowers are larger: the radius grows from 2.5 at row 880 to 6 at row 1020.
        const qreal r = 2 + (y - 860) / 40;
        // The bound has to match the number of petal colours.
        p.setBrush(petals[random.bounded(4)]);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    return image;
}

QImage night()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    fillSky(p, {{0, QColor(0x05, 0x0b, 0x22)},
                {0.6, QColor(0x14, 0x2c, 0x5c)},
                {1, QColor(0x23, 0x4a, 0x86)}});
    // A ribbon of aurora: many faint wavy strokes, widest first, build a soft glow.
    for (int i = 0; i < 24; ++i) {
        QPainterPath wave(QPointF(-20, 330));
        // The path begins and ends 20 pixels outside the picture, which hides the step from its
        // start point to the wave as well as both line ends.
        for (qreal x = -20; x <= kWidth + 20; x += 20)
            wave.lineTo(x, 330 + 70 * qSin(x / 260 + 0.8) + 30 * qSin(x / 97 + i * 0.05));
        // Widths fall from 180 to 19, so all strokes overlap along the middle. Each has an alpha
        // of only 7 in 255, but 24 of them add up to about half opaque there. More than 25 strokes
        // would bring the width below zero.
        draw::line(p, wave, QColor(0x3c, 0xe6, 0xb4, 7), 180 - 7 * i);
    }
    // The star field ends at 720, below the highest possible crest of the far ridge at 650, so the
    // hills painted later cover its lower edge.
    scenery::stars(p, QRectF(0, 0, kWidth, 720), 520, 4);
    // A crescent moon.
    QPainterPath moon = draw::oval(QRectF(980, 120, 150, 150));
    // Cutting away an equal disc moved 45 right and 25 up leaves a crescent on the lower left,
    // about 51 pixels thick at its widest.
    moon = moon.subtracted(draw::oval(QRectF(1025, 95, 150, 150)));
    scenery::glow(p, {1040, 200}, 190, QColor(0xff, 0xf6, 0xd8, 70));
    p.fillPath(moon, QColor(0xff, 0xf4, 0xd0));
    scenery::hills(p, kWidth, kHeight,
                   {{760, QColor(0x1b, 0x2f, 0x5a), {{80, 900, 1.5}, {30, 310, 0.2}}},
                    {850, QColor(0x10, 0x1d, 0x3d), {{60, 1200, 3.7}, {20, 280, 1.1}}},
                    {950, QColor(0x07, 0x0e, 0x22), {{40, 1500, 0.9}, {12, 240, 4.4}}}});
    return image;
}

struct Wallpaper {
    const char* fileName; // in the user's pictures folder
    // Called when the picture is written, so the table itself holds no images.
    QImage (*paint)();
};

// Desktop 1 to Desktop 4, in the order of the wallpaper list.
constexpr Wallpaper kDesktops[] = {{art::kDefaultWallpapers[0], dawn},
                                   {art::kDefaultWallpapers[1], bramble},
                                   {art::kDefaultWallpapers[2], meadow},
                                   {art::kDefaultWallpapers[3], night}};

} // namespace

// Pictures and list come from the same pass over the table, which keeps names and order in step.
// Each name in the list ends with CR LF, the last one included.
void drawWallpapers(Output& out)
{
    QByteArray list;
    for (const Wallpaper& w : kDesktops) {
        out.app(QStringLiteral("Users/User1/Home/Immagini/") + QLatin1String(w.fileName), w.paint(),
                kJpegQuality);
        list += w.fileName;
        list += "\r\n";
    }
    out.seed(QStringLiteral("System/settings/wallpaper.txt"), list);
}

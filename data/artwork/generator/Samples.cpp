// The user's starting files that the generator makes: pictures in each format
// the desktop reads, a small PDF guide and a short tune.
#include "Draw.h"
#include "Motifs.h"
#include "Output.h"
#include "Palette.h"
#include "Scenery.h"
#include "Sets.h"
#include "Shapes.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QtEndian>

using namespace palette;

namespace {

constexpr const char* kHome = "Users/User1/Home/";

// A bowl of blackberries, as a photo of the harvest.
QImage berryBowl()
{
    QImage image(320, 240, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(),
               draw::vertical(image.rect(), QColor(0xfb, 0xf1, 0xdc), QColor(0xe8, 0xd2, 0xac)));
    p.fillRect(QRectF(0, 170, 320, 70), QColor(0xc8, 0x95, 0x5c));
    const QPointF berries[] = {{118, 118}, {160, 104}, {202, 118}, {140, 136}, {182, 138}};
    for (const QPointF& at : berries)
        shape::blackberry(p, at, 52, 1);
    shape::leafBlade(p, {210, 112}, 60, 30, kLeaf, 1);
    QPainterPath bowl;
    bowl.moveTo(70, 140);
    bowl.cubicTo(80, 215, 240, 215, 250, 140);
    bowl.closeSubpath();
    draw::body(p, bowl, kSky, 1);
    p.fillRect(QRectF(70, 138, 180, 5), kSkyLight);
    return image;
}

// A cottage in a garden under a summer sky.
QImage garden()
{
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(),
               draw::vertical(image.rect(), QColor(0x4a, 0x9c, 0xe0), QColor(0xd8, 0xf0, 0xfc)));
    scenery::cloud(p, {150, 110}, 220, 0.8);
    scenery::cloud(p, {480, 70}, 160, 0.6);
    p.fillPath(scenery::ridge(640, 480, 330, {{20, 700, 1.0}, {8, 210, 2.0}}), kLeafLight);
    p.fillPath(scenery::ridge(640, 480, 390, {{14, 800, 3.0}, {5, 160, 0.5}}), kLeaf);
    p.save();
    p.translate(300, 170);
    p.scale(5, 5);
    motif::house(p, 0.2);
    p.restore();
    // A round tree beside the cottage.
    p.fillRect(QRectF(118, 300, 16, 100), kWood.darker(120));
    for (const auto& [dx, dy, r] : {std::tuple{0, 0, 60}, {-40, 30, 45}, {40, 30, 45}})
        draw::body(p, draw::oval(QRectF(126 + dx - r, 250 + dy - r, 2 * r, 2 * r)), kLeafDark, 1);
    return image;
}

// A flat drawing in a few plain colours, like one made with Paint, at the
// size of Paint's drawing area, where Paint's "Open:" finds it under its
// default name. Stored with a colour table, as small bitmaps are.
QImage paintDoodle()
{
    QImage image(696, 525, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xff, 0xff, 0x00));
    p.drawEllipse(QRect(470, 40, 120, 120));
    p.setBrush(QColor(0x00, 0x80, 0x00));
    p.drawRect(QRect(0, 380, 695, 144));
    p.setBrush(QColor(0xff, 0x00, 0x00));
    p.drawRect(QRect(150, 250, 200, 160));
    p.setBrush(QColor(0x80, 0x00, 0x80));
    p.drawPolygon(QPolygon({QPoint(130, 250), QPoint(250, 150), QPoint(370, 250)}));
    p.setBrush(Qt::white);
    p.drawRect(QRect(230, 330, 40, 80));
    p.setPen(QPen(QColor(0x00, 0x00, 0xff), 1));
    // Sun rays, every 45 degrees.
    for (int i = 0; i < 8; ++i)
        p.drawLine(QLineF::fromPolar(110, 45 * i).translated(530, 100));
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

QByteArray guidePdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QStringLiteral("Brambleden quick guide"));
    pdf.setCreator(QStringLiteral("Brambleden"));
    pdf.setPageSize(QPageSize(QPageSize::A5));
    pdf.setResolution(72);
    QPainter p(&pdf);
    p.setRenderHint(QPainter::Antialiasing);
    shape::brambleLogo(p, {60, 70}, 80, 0.5);
    QFont title(QStringLiteral("DejaVu Sans"), 20, QFont::Bold);
    p.setFont(title);
    p.setPen(kBerryDark);
    p.drawText(QPointF(110, 80), QStringLiteral("Brambleden quick guide"));
    QFont body(QStringLiteral("DejaVu Sans"), 10);
    p.setFont(body);
    p.setPen(kInk);
    const char* lines[] = {
        "Applications: Memo, Calculator, Windows, games, Album, Paint and the web browser.",
        "Places: your Home folder and its Download, Video, Images, Documents,",
        "Music and Web folders, the Desktop and the Computer.",
        "System: Preferences (the four wallpapers), Administration, Help and Close session.",
        "",
        "The bottom bar keeps a button for every minimized window; the four",
        "small squares at its right switch between the four desktops."};
    qreal y = 150;
    for (const char* line : lines) {
        p.drawText(QPointF(30, y), QString::fromLatin1(line));
        y += 16;
    }
    p.end();
    return bytes;
}

// A Standard MIDI File, format 0, with one short tune on a piano.
QByteArray tune()
{
    const int beat = 240;
    QByteArray track;
    const auto delta = [&track](int ticks) {
        // Variable-length quantity, most significant group first.
        QByteArray groups(1, char(ticks & 0x7f));
        while (ticks >>= 7)
            groups.prepend(char(0x80 | (ticks & 0x7f)));
        track += groups;
    };
    track += QByteArray::fromHex("00ff510307a120"); // tempo: 500000 us per quarter
    track += QByteArray::fromHex("00c000");         // program: grand piano
    const int notes[] = {67, 69, 71, 74, 72, 71, 69, 67, 64, 67, 69, 67};
    for (const int note : notes) {
        delta(0);
        track += char(0x90);
        track += char(note);
        track += char(0x60);
        delta(beat);
        track += char(0x80);
        track += char(note);
        track += char(0x40);
    }
    track += QByteArray::fromHex("00ff2f00"); // end of track

    QByteArray file = QByteArray::fromHex("4d546864000000060000000100f0"); // MThd, 240 ticks
    file += "MTrk";
    char length[4];
    qToBigEndian<quint32>(quint32(track.size()), length);
    file += QByteArray(length, 4);
    file += track;
    return file;
}

} // namespace

void drawSampleFiles(Output& out)
{
    out.seed(kHome + QStringLiteral("Immagini/berries.png"), berryBowl());
    out.seed(kHome + QStringLiteral("Immagini/garden.jpg"), garden(), 88);
    out.seed(kHome + QStringLiteral("Immagini/bitmap.bmp"), paintDoodle());
    out.seed(kHome + QStringLiteral("Immagini/brambleden.ico"), shape::programIcon(48));
    out.seed(kHome + QStringLiteral("Download/brambleden-guide.pdf"), guidePdf());
    out.seed(kHome + QStringLiteral("Music/bramble-tune.mid"), tune());
}

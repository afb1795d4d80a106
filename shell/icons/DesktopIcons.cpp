/*
 * Lays three frameless windows over the wallpaper and paints in each the same cut-out of it,
 * shifted so that its pixels fall on their own screen points. The table ICONS fixes places,
 * captions and target windows, and the union of its rectangles decides how much of a picture is
 * decoded. The constructor builds the child widgets, then FormCreate loads the cut-out and passes
 * it to setBackground. The three share one decoded picture through a cache that holds a single
 * entry.
 */
#include "DesktopIcons.h"

#include "data/artwork/ArtPaths.h"
#include "shell/Forms.h"
#include "shell/core/Failure.h"
#include "shell/core/Screen.h"
#include "shell/core/SharedState.h"
#include "shell/core/TextFile.h"
#include "shell/frame/FramedWindow.h"
#include "shell/widgets/Picture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

namespace {
// clang-format off
const DesktopIconSpec ICONS[3] = {
    {35, {32, 32},  "Computer", art::DesktopComputer, 33, 32, 18},
    {36, {31, 190}, "Home",     art::DesktopHome,     40, 41, 10},
    {37, {32, 336}, "Trash",    art::DesktopTrash,    40, 41, 20},
};
// clang-format on
} // namespace

QRect desktopIconsArea()
{
    // A null QRect adds nothing to a union, so the area starts as the first icon's rectangle.
    QRect area;
    for (const DesktopIconSpec& icon : ICONS)
        area |= QRect(icon.place, QSize(108, 90));
    // With the table above the union is 109 by 394 pixels at (31, 32); a screen smaller than its
    // far corner cuts it.
    return area & QRect(QPoint(0, 0), screenSize());
}

QPixmap loadDesktopBackground(const QString& path)
{
    // The three icons load the same picture one after another: decode it once.
    static QString cachedKey;
    static QPixmap cached;
    const QFileInfo file(hostPath(path));
    // File time, file size and screen size belong to the key, so an overwritten picture or a new
    // resolution is decoded again.
    const QString key = file.absoluteFilePath() + QLatin1Char('|') +
                        QString::number(file.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|') +
                        QString::number(file.size()) + QLatin1Char('|') +
                        QString::number(screenSize().width()) + QLatin1Char('x') + QString::number(screenSize().height());
    if (key == cachedKey)
        return cached;

    // Only the part under the icons is kept, and decoders such as JPEG's scale and
    // stop early while decoding: far less work than a whole screenful.
    QImageReader reader(file.filePath());
    reader.setScaledSize(screenSize());
    // The clip counts in pixels of the scaled picture, so it matches screen coordinates only
    // because the scaled size is the screen's.
    reader.setScaledClipRect(desktopIconsArea());
    QImage image = reader.read();
    if (image.isNull())
        throw EError(QStringLiteral("Unable to load picture \"%1\": %2").arg(path, reader.errorString()));
    // A failed read has thrown by now, so the earlier pixmap and its key stay together.
    cached = QPixmap::fromImage(std::move(image));
    cachedKey = key;
    return cached;
}

DesktopIcon::DesktopIcon(const DesktopIconSpec& row)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), row_(row)
{
    setWindowTitle(QString::fromUtf8(row.caption));
    setGeometry(QRect(row.place, QSize(108, 90)));

    // Later children stack above earlier ones: background, icon, black shadow, white caption.
    Image1 = new Picture(this, Picture::Fit::Natural);
    IconPicture = new Picture(this);
    IconPicture->setPicture(artPixmap(row.iconArt));
    IconPicture->setGeometry(19, 1, 72, 72);
    bindEvent(IconPicture, &EventLabel::clicked, this, &DesktopIcon::IconClick);

    QFont font = this->font();
    font.setPixelSize(12);
    font.setBold(true);
    CaptionShadow = new EventLabel(this);
    Caption = new EventLabel(this);
    for (EventLabel* l : {CaptionShadow, Caption}) {
        l->setFont(font);
        l->setText(QString::fromUtf8(row.caption));
        l->adjustSize();
        l->setFixedHeight(16);
    }
    Caption->move(row.whiteLeft, 72);
    CaptionShadow->move(row.blackLeft, 73);
    Caption->setFontColor(Qt::white);
    CaptionShadow->setFontColor(Qt::black);

    // Comes last because setBackground needs Image1 and the window's final position.
    guard([this] { FormCreate(); });
}

void DesktopIcon::FormCreate()
{
    setBackground(loadDesktopBackground(desktopPicture(2)));
}

// "Home" stands at (31, 190) and the area begins at (31, 32), so its picture goes to (0, -158) and
// the window's edges clip the rest.
void DesktopIcon::setBackground(const QPixmap& iconsArea)
{
    // The picture's pixel for a point of the screen stands on that point.
    Image1->setGeometry(QRect(desktopIconsArea().topLeft() - pos(), iconsArea.size()));
    Image1->setPicture(iconsArea);
}

void DesktopIcon::IconClick()
{
    framedWindow(row_.opens)->showPlainly();
}

TForm35::TForm35() : DesktopIcon(ICONS[0]) {}
TForm36::TForm36() : DesktopIcon(ICONS[1]) {}
TForm37::TForm37() : DesktopIcon(ICONS[2]) {}

std::array<DesktopIcon*, 3> desktopIcons()
{
    return {Form35, Form36, Form37};
}

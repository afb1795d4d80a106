#include "DesktopIcon.h"

#include "base/core/Screen.h"
#include "base/core/TextFile.h"
#include "base/frame/FramedWindow.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Picture.h"
#include "base/widgets/ArtPictures.h"
#include "data/artwork/ArtPaths.h"
#include "platform/JpegBands.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

namespace {
constexpr QSize kIconWindowSize{108, 90};
constexpr QRect kPicturePlace{19, 1, 72, 72};
constexpr int kCaptionTop = 72;
constexpr int kCaptionHeight = 16;
constexpr int kCaptionFontPixels = 12;

constexpr std::array<DesktopIconRow, 3> kIcons = {{
    {.name = "ComputerIcon",
     .place = {32, 32},
     .caption = "Computer",
     .iconArt = art::kDesktopComputer,
     .captionLeft = 33,
     .shadowLeft = 32,
     .opens = WindowId::ComputerFolder},
    {.name = "HomeIcon",
     .place = {31, 190},
     .caption = "Home",
     .iconArt = art::kDesktopHome,
     .captionLeft = 40,
     .shadowLeft = 41,
     .opens = WindowId::Home},
    {.name = "TrashIcon",
     .place = {32, 336},
     .caption = "Trash",
     .iconArt = art::kDesktopTrash,
     .captionLeft = 40,
     .shadowLeft = 41,
     .opens = WindowId::Trash},
}};
} // namespace

const std::array<DesktopIconRow, 3>& desktopIconTable()
{
    return kIcons;
}

QRect desktopIconsArea()
{
    QRect area;
    for (const DesktopIconRow& icon : kIcons)
        area |= QRect(icon.place, kIconWindowSize);
    return area & QRect(QPoint(0, 0), screenSize());
}

namespace {
// The picture under its state on disk and the screen it is stretched to.
QString backgroundKey(const QFileInfo& file, QSize screen)
{
    return file.absoluteFilePath() + QLatin1Char('|') + QString::number(file.lastModified().toMSecsSinceEpoch()) +
           QLatin1Char('|') + QString::number(file.size()) + QLatin1Char('|') + QString::number(screen.width()) +
           QLatin1Char('x') + QString::number(screen.height());
}

// Reads no widget and no screen: it may run on a worker thread.
QImage decodeBackground(const QString& file, const QString& path, QSize screen, const QRect& iconsArea)
{
    // Only the part under the icons is decoded: a JPEG made for the screen's size
    // (or a power of two larger) stops below it and leaves most columns out.
    if (QImage part = platform::readJpegPart(file, screen, iconsArea); !part.isNull())
        return part;
    // Other pictures: their decoders scale, and some stop early, while decoding.
    QImageReader reader(file);
    reader.setScaledSize(screen);
    reader.setScaledClipRect(iconsArea);
    QImage image = reader.read();
    if (image.isNull())
        throw EError(QStringLiteral("Unable to load picture \"%1\": %2").arg(path, reader.errorString()));
    return image;
}
} // namespace

QPixmap loadDesktopBackground(PictureCache& pictures, const QString& path)
{
    // The three icons load the same picture one after another: it is decoded once.
    const QFileInfo file(hostPath(path));
    const QSize screen = screenSize();
    return pictures.picture(backgroundKey(file, screen), [&] {
        return QPixmap::fromImage(decodeBackground(file.filePath(), path, screen, desktopIconsArea()));
    });
}

void decodeDesktopBackgroundAhead(PictureCache& pictures, const QString& path)
{
    const QFileInfo file(hostPath(path));
    const QSize screen = screenSize();
    pictures.decodeAhead(backgroundKey(file, screen),
                         [file = file.filePath(), path, screen, iconsArea = desktopIconsArea()] {
                             return decodeBackground(file, path, screen, iconsArea);
                         });
}

// The icons lie on the desktop: the window manager does not frame, focus, raise or
// list them, and each stays under every other window (showEvent). It also takes them
// to the screen at once, without the work of managing a window.
DesktopIcon::DesktopIcon(const DesktopIconRow& row, DesktopSession& session)
    : OnDemandWindow(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint),
      row_(row),
      session_(session)
{
    setObjectName(QString::fromLatin1(row.name));
    setWindowTitle(QString::fromUtf8(row.caption));
    const auto placeOnScreen = [this] { setGeometry(QRect(desktopScreen().topLeft() + row_.place, kIconWindowSize)); };
    placeOnScreen();
    followScreens(this, placeOnScreen);
}

void DesktopIcon::buildOwnContents()
{
    const DesktopIconRow& row = row_;

    background_ = new Picture(this, Picture::Fit::Natural);
    picture_ = new Picture(this);
    picture_->setPicture(artPixmap(row.iconArt));
    picture_->setGeometry(kPicturePlace);
    picture_->makeControl(
        {.role = ControlRole::ListItem, .name = QString::fromUtf8(row.caption), .reach = Reach::ByItsOwner});
    bindEvent(picture_, &EventLabel::clicked, this, &DesktopIcon::openWindow);

    QFont font = this->font();
    font.setPixelSize(kCaptionFontPixels);
    font.setBold(true);
    captionShadow_ = new EventLabel(this);
    caption_ = new EventLabel(this);
    // Each caption runs to the window's right edge, its text at the left: it looks
    // the same as a label fitted to its text, and needs no font measured before
    // the icon is first painted, which keeps loading the font off the way to the
    // desktop's first appearance.
    const auto placeCaption = [&](EventLabel* label, int left, int top) {
        label->setFont(font);
        label->setText(QString::fromUtf8(row.caption));
        label->setGeometry(left, top, kIconWindowSize.width() - left, kCaptionHeight);
    };
    placeCaption(caption_, row.captionLeft, kCaptionTop);
    placeCaption(captionShadow_, row.shadowLeft, kCaptionTop + 1);
    caption_->setFontColor(Qt::white);
    captionShadow_->setFontColor(Qt::black);
    captionShadow_->makeShadow();

    guard([this] {
        const QString start = session_.wallpapers().picture(Wallpapers::kStartDesktop);
        setBackground(loadDesktopBackground(session_.pictures(), start));
    });
}

void DesktopIcon::setBackground(const QPixmap& iconsArea)
{
    buildContents();
    // The picture's pixel for a point of the screen stands on that point.
    background_->setGeometry(QRect(desktopIconsArea().topLeft() - row_.place, iconsArea.size()));
    background_->setPicture(iconsArea);
}

void DesktopIcon::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    lower();
}

void DesktopIcon::openWindow()
{
    session_.windows().window(row_.opens).show();
}

#include "TopPanel.h"

#include "data/artwork/ArtPaths.h"
#include "platform/Host.h"
#include "shell/Forms.h"
#include "shell/core/Failure.h"
#include "shell/core/Screen.h"
#include "shell/core/SharedState.h"
#include "shell/core/TextFile.h"
#include "shell/menus/Menus.h"
#include "shell/widgets/EventLabel.h"
#include "shell/widgets/Picture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTime>
#include <QTimer>

void SHOWDESKTOP(bool YESNO)
{
    platform::host().desktop->setDesktopIconsVisible(YESNO);
}

QString clockText(const QTime& time)
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // Drop the time-zone field ("t") with the blanks around it; quoted text stays.
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
    QStringList parts = format.split(QLatin1Char('\''));
    for (int i = 0; i < parts.size(); i += 2)
        parts[i].replace(zone, QStringLiteral(" "));
    format = parts.join(QLatin1Char('\'')).trimmed();
    return QLocale::system().toString(time, format);
}

TForm26::TForm26() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Brambleden"));
    setGeometry(0, 0, 1135, 23);
    QFont small = font(); // the titles' leading blanks and fixed widths are made for a small font
    small.setPixelSize(11);
    setFont(small);

    Image6 = new Picture(this, Picture::Fit::KeepProportions);
    Image6->setPicture(artPixmap(art::ProgramIcon));
    Image6->setGeometry(5, 1, 32, 21);

    auto title = [this](const char* caption, int left, int width) {
        auto* l = new EventLabel(this);
        l->setText(QString::fromUtf8(caption));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setGeometry(left, 0, width, 23);
        l->setHighlighted(false);
        connect(l, &EventLabel::clicked, this, [this, l] { guard([&] { openMenu(l); }); });
        return l;
    };
    Label4 = title("         Applications", 0, 105);
    Label5 = title("   Places", 105, 50);
    Label6 = title("    System", 152, 61);
    Image6->raise(); // the icon stands on the "Applications" title
    for (EventLabel* l : {Label4, Label5, Label6}) // Label4MouseEnter, ...
        connect(l, &EventLabel::mouseEntered, this, [this, l] { guard([&] { openMenu(l); }); });

    Label7 = new EventLabel(this);
    Label7->setText(QStringLiteral("Applications"));
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setGeometry(1135 - 67, 0, 67, 23);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { guard([this] { Timer1Timer(); }); });
    Timer1->start();

    guard([this] { FormCreate(); });
}

void TForm26::FormCreate()
{
    const QSize screen = screenSize();
    Label7->move(screen.width() - Label7->width(), 0);
    SHOWDESKTOP(false);
    resize(screen.width(), height());
    POSWX = 300;
    POSWY = 100;
    platform::host().desktop->setTaskbarVisible(false);
    readWallpaperList();
    platform::host().desktop->setWallpaper(hostPath(desktopPicture(2)).toStdString(),
                                           platform::WallpaperScope::Session);
    MINIATURE = 0;
}

void TForm26::Timer1Timer()
{
    Label7->setText(clockText(QTime::currentTime()));
}

void TForm26::openMenu(EventLabel* title)
{
    const struct { EventLabel* title; MenuWindow* menu; } menus[] = {
        {Label4, Form29}, {Label5, Form28}, {Label6, Form27},
    };
    for (const auto& m : menus) {
        m.title->setHighlighted(m.title == title);
        m.menu->setVisible(m.title == title);
    }
}

void TForm26::FormClick()
{
    for (MenuWindow* menu : allMenus())
        menu->hide();
}

void TForm26::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        guard([this] { FormClick(); });
}

void TForm26::closeEvent(QCloseEvent* event)
{
    event->accept();
    QApplication::quit();
}

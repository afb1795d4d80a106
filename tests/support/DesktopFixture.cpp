/*
 * Builds a temporary program folder, makes it the working directory and starts a desktop there
 * with error boxes diverted into a list. In DesktopFixture the log, the list and the folder exist
 * before the constructor's body runs, which sets the sink ahead of the desktop so that start-up
 * errors are collected too. startInstalledDesktop takes the same path over an InstalledLayout's
 * places, prepared first.
 */
#include "DesktopFixture.h"

#include "InstalledLayout.h"
#include "base/widgets/Guard.h"
#include "base/core/Places.h"
#include "data/artwork/ArtResources.h"
#include "folders/model/IconTable.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

ProgramFolder::ProgramFolder(const ProgramFolderOptions& o) : previous_(QDir::currentPath())
{
    QDir root(dir_.path());
    for (const char* sub : {"System/settings", "System/bin", "icone", "Users/User1/Home/Immagini",
                            "Users/User1/Home/Documents", "Users/User1/Home/Trash"})
        root.mkpath(QString::fromLatin1(sub));
    if (o.writeWallpaperList) {
        // Opened without QIODevice::Text, so lineEnd reaches the file unchanged, after the last
        // line too.
        QFile list(root.filePath("System/settings/wallpaper.txt"));
        list.open(QIODevice::WriteOnly);
        for (const QString& line : o.wallpaperLines)
            list.write((line + o.lineEnd).toUtf8());
    }
    for (const auto& [name, colour] : o.pictures) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(colour);
        picture.save(root.filePath("Users/User1/Home/Immagini/" + name));
    }
    // The folder windows' icon pictures, which the program folder must hold.
    for (int kind = 0; kind < kIconKinds; ++kind) {
        QImage icon(48, 48, QImage::Format_ARGB32);
        icon.fill(Qt::darkGray);
        icon.save(root.filePath(PlaceMap::programFolder().icon(iconFileName(static_cast<Icon>(kind)))));
    }
    QDir::setCurrent(dir_.path());
}

ProgramFolder::~ProgramFolder()
{
    // The folder is left before dir_, destroyed after this body, removes it.
    QDir::setCurrent(previous_);
}

void collectErrorBoxes(QStringList* errors)
{
    // The sink keeps the bare pointer, so the list must outlive its use as the sink.
    setErrorBoxSink([errors](const QString& text, ErrorBoxPlace) { errors->append(text); });
}

std::unique_ptr<Desktop> startDesktop(platform::Host host, PlaceMap places)
{
    initArtResources();
    auto desktop = std::make_unique<Desktop>(std::move(host), std::move(places));
    desktop->start();
    desktop->finishStart();
    // An error of the start-up is shown from the event loop, once the desktop is on screen.
    if (!QTest::qWaitFor([&] { return desktop->startDone(); }))
        qWarning("the desktop's start did not end");
    return desktop;
}

std::unique_ptr<Desktop> startInstalledDesktop(const InstalledLayout& layout, QStringList* errors)
{
    const PlaceMap places = layout.map();
    places.prepare();
    collectErrorBoxes(errors);
    return startDesktop(platform::makeRecordingHost(std::make_shared<platform::CallLog>()), places);
}

DesktopFixture::DesktopFixture(const ProgramFolderOptions& options) : folder(options)
{
    collectErrorBoxes(&errors);
    desktop_ = startDesktop(platform::makeRecordingHost(log));
}

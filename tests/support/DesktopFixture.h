#pragma once
// A desktop started for a test: a temporary program folder as the working directory,
// the recording host, error boxes collected instead of shown, and a whole new
// session, so nothing of one test reaches the next.
#include "app/Desktop.h"
#include "base/widgets/Picture.h" // the pictures the panels and windows show, which the tests look at
#include "platform/recording/RecordingHost.h"

#include <QColor>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class InstalledLayout;

struct ProgramFolderOptions {
    QStringList wallpaperLines = {"one.png", "two.png", "three.png", "four.png"};
    bool writeWallpaperList = true;
    QString lineEnd = QStringLiteral("\r\n");
    // Pictures written into Immagini/, each of one colour.
    QList<QPair<QString, QColor>> pictures = {
        {"one.png", Qt::red}, {"two.png", Qt::green}, {"three.png", Qt::blue}, {"four.png", Qt::yellow}};
};

class ProgramFolder {
public:
    explicit ProgramFolder(const ProgramFolderOptions& options = {});
    ~ProgramFolder();
    QString path(const QString& relative) const { return dir_.filePath(relative); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

class DesktopFixture {
public:
    explicit DesktopFixture(const ProgramFolderOptions& options = {});

    std::shared_ptr<platform::CallLog> log = std::make_shared<platform::CallLog>();
    QStringList errors;
    ProgramFolder folder;

    Desktop& desktop() { return *desktop_; }
    DesktopSession& session() { return desktop_->session(); }
    FramedWindow& window(WindowId id) { return desktop_->window(id); }
    MenuWindow& menu(MenuId id) { return desktop_->menu(id); }
    TopPanel& topPanel() { return desktop_->topPanel(); }
    BottomPanel& bottomPanel() { return desktop_->bottomPanel(); }

private:
    std::unique_ptr<Desktop> desktop_; // last: goes first, before the folder
};

// Collects error boxes instead of showing them, without any window.
void collectErrorBoxes(QStringList* errors);

// A desktop on `host` with the places `places`, started and with every window built.
std::unique_ptr<Desktop> startDesktop(platform::Host host, PlaceMap places = PlaceMap::programFolder());
// A desktop over the installed places of `layout`, prepared first, on the recording
// host; its error boxes go to `errors`.
std::unique_ptr<Desktop> startInstalledDesktop(const InstalledLayout& layout, QStringList* errors);

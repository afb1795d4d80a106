#include "FolderWindow.h"

#include <QDir>

QString folderRoot(WindowId id)
{
    switch (id) {
    case WindowId::DownloadFolder:
    case WindowId::VideoFolder: // the Video window lists the downloads too
        return QStringLiteral("./Users/User1/Home/Download/");
    case WindowId::ImagesFolder:
        return QStringLiteral("./Users/User1/Home/Immagini/");
    case WindowId::DocumentsFolder:
        return QStringLiteral("./Users/User1/Home/Documents/");
    case WindowId::ComputerFolder:
        // The first drive where there are drive letters, the file system's root elsewhere.
        return QDir::rootPath() == QLatin1String("/") ? QStringLiteral("/") : QStringLiteral("C:/");
    case WindowId::MusicFolder:
        return QStringLiteral("./Users/User1/Home/Music/");
    case WindowId::WebFolder:
        return QStringLiteral("./Users/User1/Home/Web/");
    default:
        return {};
    }
}

FolderWindow::FolderWindow(WindowId id, DesktopSession& session) : FramedWindow(id, session), root_(folderRoot(id)) {}

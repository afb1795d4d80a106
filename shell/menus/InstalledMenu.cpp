#include "InstalledMenu.h"

#include "ApplicationGroups.h"
#include "base/core/Error.h"
#include "base/widgets/Guard.h"
#include "platform/DesktopEntries.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>

namespace {
// The theme's icon of the name, or the picture of an absolute file.
QIcon applicationIcon(const std::string& icon)
{
    const QString name = QString::fromStdString(icon);
    if (name.isEmpty())
        return {};
    return QDir::isAbsolutePath(name) ? QIcon(name) : QIcon::fromTheme(name);
}
} // namespace

InstalledMenu::InstalledMenu(platform::DesktopEntries& entries, QWidget* parent) : QMenu(parent), entries_(entries)
{
    setObjectName(QStringLiteral("InstalledProgramsMenu"));
    entries_.watch([this] { stale_ = true; });
}

QList<QMenu*> InstalledMenu::categoryMenus()
{
    if (stale_)
        rebuild();
    QList<QMenu*> menus;
    for (QAction* action : actions())
        if (action->menu())
            menus.push_back(action->menu());
    return menus;
}

void InstalledMenu::rebuild()
{
    stale_ = false;
    clear(); // the submenus go with their actions only: delete them too
    for (QMenu* old : findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    const std::vector<ApplicationGroup> groups = groupApplications(entries_.applications());
    for (const ApplicationGroup& group : groups) {
        QMenu* submenu = addMenu(group.caption);
        submenu->setObjectName(group.category);
        submenu->setWindowTitle(group.caption); // what assistive tools call it
        for (const platform::InstalledApplication& app : group.applications) {
            QAction* action = submenu->addAction(applicationIcon(app.icon), QString::fromStdString(app.name));
            connect(action, &QAction::triggered, this, [this, app] {
                emit applicationStarted();
                guard([&] {
                    if (!entries_.launch(app.id))
                        throw EError(QStringLiteral("Unable to start \"%1\"").arg(QString::fromStdString(app.name)));
                });
            });
        }
    }
    if (groups.empty())
        addAction(QStringLiteral("No programs installed"))->setEnabled(false);
}

void InstalledMenu::showAt(QPoint place, bool byKeyboard)
{
    if (stale_)
        rebuild();
    popup(place);
    if (byKeyboard) {
        // As the menu's own Down does: the first entry highlighted, its submenu
        // left closed until Right or Enter (setActiveAction would open it).
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &down);
    }
}

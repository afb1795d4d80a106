// What assistive tools see of the file manager: the folder view as a list of the
// entries shown with their selection, index and count as the keys move it; its
// items' actions; the place windows' icons as a list.
#include "support/DesktopFixture.h"
#include "base/widgets/Picture.h"
#include "folders/places/PlaceWindow.h"
#include "folders/trash/TrashWindow.h"
#include "folders/view/FolderWindow.h"
#include "folders/view/IconView.h"
#include "FolderFixture.h"
#include "FolderWindowFixture.h"

#include <QAccessible>
#include <QtTest>

namespace {
using enum WindowId;

// How a screen reader reads an item: its name, its place in the list, its selection.
QString spoken(QAccessibleInterface* item)
{
    QAccessibleInterface* list = item->parent();
    return QStringLiteral("%1, %2 of %3%4")
        .arg(item->text(QAccessible::Name))
        .arg(list->indexOfChild(item) + 1)
        .arg(list->childCount())
        .arg(item->state().selected ? QStringLiteral(", selected") : QString());
}
} // namespace

class FolderAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void folderViewIsAListOfItsEntriesWithTheSelection()
    {
        DesktopFixture desktop;
        for (int i = 0; i < 12; ++i)
            writeFile(kHome + QStringLiteral("Documents/%1.txt").arg(i), "x");
        auto& documents = windowOf<FolderWindow>(desktop, DocumentsFolder);
        documents.navigator().list();
        documents.show();
        QVERIFY(QTest::qWaitForWindowActive(&documents));
        const IconGrid& grid = documents.navigator().grid();

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(documents.view());
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), QString("Documents"));
        QCOMPARE(list->childCount(), 12);
        for (int i = 0; i < 12; ++i) {
            QAccessibleInterface* item = list->child(i);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->text(QAccessible::Name), grid.pair(i).caption + ", file");
            QCOMPARE(item->parent(), list);
            QCOMPARE(list->indexOfChild(item), i);
            QCOMPARE(list->child(i), item); // the same item each time it is asked for
        }
        // Rows 0 and 1 are on the page; row 2 lies under the status strip.
        QVERIFY(!list->child(4)->state().offscreen);
        QVERIFY(list->child(6)->state().offscreen);
        QCOMPARE(list->childAt(documents.view()->mapToGlobal(grid.pair(1).picture + QPoint(5, 5)).x(),
                               documents.view()->mapToGlobal(grid.pair(1).picture + QPoint(5, 5)).y()),
                 list->child(1));

        QTest::keyClick(documents.view(), Qt::Key_Right); // from the first entry, selected as it opened
        QTest::keyClick(documents.view(), Qt::Key_Right);
        QCOMPARE(spoken(list->child(2)), QStringLiteral("%1, file, 3 of 12, selected").arg(grid.pair(2).caption));
        QCOMPARE(spoken(list->child(1)), QStringLiteral("%1, file, 2 of 12").arg(grid.pair(1).caption));
        QVERIFY(list->child(2)->state().focused);
        QCOMPARE(list->focusChild(), list->child(2));
        // A shorter listing: the items past its end are gone.
        QVERIFY(QFile::remove(kHome + "Documents/" + grid.pair(11).caption));
        documents.navigator().list();
        QCOMPARE(list->childCount(), 11);
        QVERIFY(!list->child(11));
        documents.closeFaded();
        QVERIFY(list->child(0)->state().invisible);
        QVERIFY(desktop.errors.isEmpty());
    }

    // An item's focus action selects it as a click does, its press opens it as a
    // double-click does; both run from the event loop, and not at all once another
    // listing has come.
    void itemActionsSelectAndOpen()
    {
        DesktopFixture desktop;
        QDir().mkpath(kHome + "Documents/Sub");
        writeFile(kHome + "Documents/Sub/inner.txt", "x");
        auto& documents = windowOf<FolderWindow>(desktop, DocumentsFolder);
        documents.navigator().list();
        documents.show();
        QVERIFY(QTest::qWaitForWindowActive(&documents));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(documents.view());
        QAccessibleActionInterface* actions = list->child(0)->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), (QStringList{QAccessibleActionInterface::pressAction(),
                                                      QAccessibleActionInterface::setFocusAction()}));
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        QTRY_VERIFY(documents.navigator().grid().pair(0).selected);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(captions(documents.navigator().grid()), QStringList{"inner.txt"});
        QCOMPARE(list->text(QAccessible::Name), QString("Sub"));

        list->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        documents.navigator().back(); // listed before the press runs
        QTest::qWait(50);
        QCOMPARE(captions(documents.navigator().grid()), QStringList{"Sub"});
        QVERIFY(desktop.errors.isEmpty());
    }

    void trashAndPlaceWindowsAreListsToo()
    {
        DesktopFixture desktop;
        QDir().mkpath(kHome + "Trash/Recipes");
        auto& trash = windowOf<TrashWindow>(desktop, Trash);
        trash.show();
        QVERIFY(QTest::qWaitForWindowActive(&trash));
        QAccessibleInterface* trashList = QAccessible::queryAccessibleInterface(trash.view());
        QCOMPARE(trashList->text(QAccessible::Name), QString("Trash"));
        QCOMPARE(trashList->child(0)->text(QAccessible::Name), QString("Recipes, folder"));

        auto& home = windowOf<PlaceWindow>(desktop, Home);
        home.show();
        QVERIFY(QTest::qWaitForWindowActive(&home));
        QAccessibleInterface* icon = QAccessible::queryAccessibleInterface(home.picture(3));
        QCOMPARE(icon->role(), QAccessible::ListItem);
        QAccessibleInterface* icons = icon->parent();
        QCOMPARE(icons->role(), QAccessible::List);
        QCOMPARE(spoken(icon), QString("Documenti, folder, 4 of 6"));
        QTest::mouseClick(home.picture(3), Qt::LeftButton);
        QCOMPARE(spoken(icon), QString("Documenti, folder, 4 of 6, selected"));
        QCOMPARE(icons->focusChild(), icon);
        icon->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(desktop.window(DocumentsFolder).isVisible());
        QVERIFY(desktop.errors.isEmpty());
    }

    // The controls around the list are named by what they do; the grip, which only
    // the pointer drags, offers no press.
    void controlsAroundTheListAreNamed()
    {
        DesktopFixture desktop;
        auto& computer = windowOf<FolderWindow>(desktop, ComputerFolder);
        computer.show();
        const auto name = [](QObject* control) {
            return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        };
        QCOMPARE((QStringList{name(computer.backButton()), name(computer.forwardButton()),
                              name(computer.newFolderButton()), name(computer.goButton()), name(computer.pathField()),
                              name(computer.renameField()), name(computer.previousLink()), name(computer.nextLink())}),
                 (QStringList{"Back", "Forward", "New folder", "Go", "Folder path", "New name", "Previous", "Next"}));
        QCOMPARE(QAccessible::queryAccessibleInterface(computer.backButton())->role(), QAccessible::Button);
        QCOMPARE(QAccessible::queryAccessibleInterface(computer.nextLink())->role(), QAccessible::Link);

        QAccessibleInterface* grip = QAccessible::queryAccessibleInterface(computer.pieces().rightBorder);
        QCOMPARE(grip->role(), QAccessible::Grip);
        QCOMPARE(grip->text(QAccessible::Name), QString("Resize"));
        QVERIFY(!grip->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
};

QTEST_MAIN(FolderAccessibilityTest)
#include "test_folder_accessibility.moc"

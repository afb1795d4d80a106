// Start-up: the windows' order and visibility, the host calls of the top panel, and
// what start-up does when the wallpaper list or a picture cannot be read.
#include "DesktopFixture.h"
#include "shell/Forms.h"
#include "shell/core/SharedState.h"
#include "shell/panels/BottomPanel.h"
#include "shell/panels/TopPanel.h"
#include "shell/widgets/TaskbarButton.h"

#include <QApplication>
#include <QtTest>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void windowsComeInTheirOrderAndOnlyTheDesignedOnesShow()
    {
        DesktopFixture desktop;
        QList<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->property("creationOrder").isValid())
                windows << w;
        std::sort(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) {
            return a->property("creationOrder").toInt() < b->property("creationOrder").toInt();
        });
        QStringList order;
        for (QWidget* w : windows)
            order << w->objectName();
        QStringList expected{"Form26"};
        for (int n = 2; n <= 25; ++n)
            expected << QString("Form%1").arg(n);
        expected << "Form27" << "Form28" << "Form29" << "Form30" << "Form31" << "Form32" << "Form33"
                 << "Form34" << "Form35" << "Form36" << "Form37";
        QCOMPARE(order, expected);

        QStringList visible;
        for (QWidget* w : windows)
            if (w->isVisible())
                visible << w->objectName();
        QCOMPARE(visible, (QStringList{"Form26", "Form30", "Form35", "Form36", "Form37"}));
        for (int n = 1; n <= 23; ++n)
            QVERIFY(!Form30->BitBtn[n]->isVisible());
        QVERIFY(desktop.errors.isEmpty());
    }

    void topPanelTakesOverTheHostDesktop()
    {
        DesktopFixture desktop;
        QCOMPARE(QStringList(std::begin(WALLPAPERS), std::end(WALLPAPERS)),
                 (QStringList{"one.png", "two.png", "three.png", "four.png"}));
        const std::vector<std::string> expected{"desktop-icons hide", "taskbar hide",
                                                "wallpaper session ./Users/User1/Home/Immagini/two.png"};
        QCOMPARE(desktop.log->calls, expected);
        QCOMPARE(POSWX, 300);
        QCOMPARE(POSWY, 100);
        QCOMPARE(MINIATURE, 0);
    }

    void missingWallpaperListShowsOneErrorAndTheDesktopStillStarts()
    {
        DesktopFixture desktop({.writeWallpaperList = false});
        QCOMPARE(desktop.errors, QStringList{"Unable to open file \"./System/settings/wallpaper.txt\""});
        for (QWidget* w : std::initializer_list<QWidget*>{Form26, Form30})
            QVERIFY(w->isVisible());
        QCOMPARE(desktop.log->matching("wallpaper").size(), size_t(0));
    }

    void missingWallpaperPictureShowsOneErrorNamingIt()
    {
        DesktopFixture desktop({.pictures = {{"one.png", Qt::red}}});
        QCOMPARE(desktop.errors.size(), 1);
        QVERIFY2(desktop.errors[0].startsWith("Unable to load picture \"./Users/User1/Home/Immagini/two.png\""),
                 qPrintable(desktop.errors[0]));
        QVERIFY(Form26->isVisible() && Form30->isVisible());
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"

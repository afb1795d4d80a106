// The top panel, the menus, the bottom panel and the desktop icons.
#include "DesktopFixture.h"
#include "shell/Forms.h"
#include "shell/core/Screen.h"
#include "shell/core/SharedState.h"
#include "shell/frame/FramedWindow.h"
#include "shell/icons/DesktopIcons.h"
#include "shell/menus/Menus.h"
#include "shell/panels/BottomPanel.h"
#include "shell/panels/TopPanel.h"
#include "shell/shutdown/ShutdownDialog.h"
#include "shell/widgets/EventLabel.h"
#include "shell/widgets/Panel.h"
#include "shell/widgets/Picture.h"
#include "shell/widgets/TaskbarButton.h"
#include "shell/widgets/Theme.h"

#include <QFile>
#include <QPushButton>
#include <QTimeZone>
#include <QTimer>
#include <QtTest>

namespace {
void enter(QWidget* w)
{
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w, &e);
}
void leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}
bool highlighted(EventLabel* l)
{
    return l->autoFillBackground() && l->palette().color(QPalette::Window) == theme::menuHighlight() &&
           l->palette().color(QPalette::WindowText) == QColor(Qt::white);
}
bool plain(EventLabel* l)
{
    return !l->autoFillBackground() && l->palette().color(QPalette::WindowText) == QColor(Qt::black);
}
// A click on an entry's caption, as the pointer gives it.
void click(MenuWindow* menu, int entry)
{
    QTest::mouseClick(menu->rows[static_cast<std::size_t>(entry)].caption, Qt::LeftButton);
}
// The wallpaper's colour shown at the icon window's point (1, 1).
QColor backgroundAt(DesktopIcon* icon)
{
    return icon->Image1->picture().toImage().pixelColor(QPoint(1, 1) - icon->Image1->pos());
}
} // namespace

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void panelsSpanTheScreen()
    {
        DesktopFixture desktop;
        const QSize s = screenSize();
        QCOMPARE(Form26->geometry(), QRect(0, 0, s.width(), 23));
        QCOMPARE(Form26->Label7->geometry().right() + 1, s.width());
        QCOMPARE(Form30->geometry(), QRect(0, s.height() - 23, s.width(), 23));
        QCOMPARE(Form30->Panel11->x(), 1177);
        QCOMPARE(Form30->Panel8->x(), 1203);
        QCOMPARE(Form30->Panel10->x(), 1229);
        QCOMPARE(Form30->Panel9->x(), 1255);
    }

    void clockShowsTheTimeFromTheFirstTick()
    {
        DesktopFixture desktop;
        QCOMPARE(Form26->Label7->text(), QString("Applications"));
        QCOMPARE(Form26->Timer1->interval(), 1000);
        QVERIFY(Form26->Timer1->isActive());
        Form26->Timer1Timer();
        QVERIFY(Form26->Label7->text() != "Applications");
        const QString t = clockText(QTime(14, 5, 9));
        QVERIFY2(t.contains("05") && t.contains("09"), qPrintable(t));
        const QString zone = QTimeZone::systemTimeZone().abbreviation(QDateTime::currentDateTime());
        QVERIFY2(!t.contains(zone) && !t.contains("UTC"), qPrintable(t));
    }

    void menuTitlesOpenTheirMenusOnEntryAndClick()
    {
        DesktopFixture desktop;
        enter(Form26->Label4);
        QVERIFY(Form29->isVisible());
        enter(Form29->rows[0].icon); // Accessories opens its submenu
        QVERIFY(Form31->isVisible());
        enter(Form26->Label5);
        QVERIFY(!Form29->isVisible());
        QVERIFY(Form28->isVisible());
        QVERIFY(Form31->isVisible()); // submenus are left alone
        QVERIFY(highlighted(Form26->Label5));
        QVERIFY(plain(Form26->Label4) && plain(Form26->Label6));

        QTest::mouseClick(Form26->Label6, Qt::LeftButton);
        QVERIFY(Form27->isVisible() && !Form28->isVisible());

        QTest::mouseClick(Form26, Qt::LeftButton, {}, QPoint(600, 10)); // the free area
        for (MenuWindow* m : allMenus())
            QVERIFY(!m->isVisible());
        QVERIFY(highlighted(Form26->Label6));
    }

    void applicationsEntriesSwitchSubmenus()
    {
        DesktopFixture desktop;
        Form29->show();
        enter(Form29->rows[1].caption); // Games
        QVERIFY(Form32->isVisible() && !Form31->isVisible());
        enter(Form29->rows[4].icon); // Office
        QVERIFY(Form34->isVisible() && !Form32->isVisible());
        enter(Form29->rows[3].icon); // the Internet icon does not react
        QVERIFY(Form34->isVisible());
        QVERIFY(plain(Form29->rows[3].caption));
        enter(Form29->rows[3].caption);
        QVERIFY(!Form34->isVisible());
        QVERIFY(highlighted(Form29->rows[3].caption));
        leave(Form29->rows[3].caption);
        QVERIFY(plain(Form29->rows[3].caption));
    }

    void menusCascadeTheWindowsTheyOpen()
    {
        DesktopFixture desktop;
        desktop.log->recordOpacity = false;
        struct { MenuWindow* menu; int entry; int form; } opens[] = {
            {Form28, 0, 10}, {Form28, 1, 4}, {Form28, 2, 15}, {Form28, 3, 16}, {Form28, 4, 17}, {Form28, 5, 18},
            {Form31, 0, 2}, {Form31, 1, 8}, {Form31, 2, 7}, {Form32, 0, 5}, {Form32, 1, 3}, {Form32, 2, 24},
        };
        for (int i = 0; i < 12; ++i) {
            click(opens[i].menu, opens[i].entry);
            QVERIFY(framedWindow(opens[i].form)->isVisible());
            const QPoint expected = i < 11 ? QPoint(300 + 40 * i, 100 + 30 * i) : QPoint(740, 100);
            QCOMPARE(framedWindow(opens[i].form)->pos(), expected);
        }
    }

    void preferencesNeverWrapsTheCascade()
    {
        DesktopFixture desktop;
        desktop.log->recordOpacity = false;
        POSWY = 430;
        click(Form27, 0);
        QCOMPARE(framedWindow(13)->y(), 430);
        QCOMPARE(POSWY, 460);
        click(Form27, 1);
        QCOMPARE(framedWindow(14)->y(), 100);
    }

    void choosingAnEntryClosesItsMenuAndFadesTheWindowIn()
    {
        DesktopFixture desktop;
        enter(Form26->Label5);
        desktop.log->clear();
        click(Form28, 3); // Images
        QVERIFY(!Form28->isVisible());
        QVERIFY(plain(Form26->Label5));
        QVERIFY(framedWindow(16)->isVisible());
        QCOMPARE(desktop.log->matching("opacity").size(), size_t(257));

        enter(Form26->Label4);
        enter(Form29->rows[2].caption); // Graphics
        desktop.log->clear();
        click(Form33, 1); // Paint
        QVERIFY(!Form33->isVisible() && !Form29->isVisible());
        QVERIFY(plain(Form26->Label4));
        QVERIFY(framedWindow(25)->isVisible());
    }

    void internetShowsTheBrowserPlainly()
    {
        DesktopFixture desktop;
        Form29->show();
        desktop.log->clear();
        QTest::mouseClick(Form29->rows[3].icon, Qt::LeftButton);
        QVERIFY(framedWindow(23)->isVisible());
        QVERIFY(!Form29->isVisible());
        QCOMPARE(framedWindow(23)->pos(), QPoint(300, 100));
        QVERIFY(desktop.log->matching("opacity").empty());
    }

    void officeEntriesStartTheOfficeProgram()
    {
        DesktopFixture desktop;
        Form29->show();
        Form34->show();
        desktop.log->clear();
        click(Form34, 0);
        QVERIFY(!Form34->isVisible() && !Form29->isVisible());
        const std::vector<std::string> expected{
            "office word-processor C:\\Programmi\\Microsoft Office\\Office12\\Winword.exe "
            "C:\\Programmi\\Microsoft Office\\Office11\\Winword.exe "
            "C:\\Programmi\\Microsoft Office\\Office10\\Winword.exe"};
        QCOMPARE(desktop.log->calls, expected);
    }

    void closeSessionDropsReturnToWindowsOnceInstalled()
    {
        DesktopFixture desktop;
        desktop.log->recordOpacity = false;
        click(Form27, 3);
        QVERIFY(Form9->isVisible());
        QVERIFY(Form9->Button5->isVisible());
        const QSize s = screenSize();
        QCOMPARE(Form9->pos(), QPoint((s.width() - 396) / 2, (s.height() - 300) / 2));
        QCOMPARE(POSWX, 300); // no cascade for the dialog

        Form9->Button2Click();
        QFile marker("./System/settings/installed");
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        click(Form27, 3);
        QVERIFY(Form9->isVisible());
        QVERIFY(!Form9->Button5->isVisible());
    }

    void taskbarButtonsRestoreTheirWindowsAndCloseTheGap()
    {
        DesktopFixture desktop;
        desktop.log->recordOpacity = false;
        for (int form : {2, 8, 25}) {
            framedWindow(form)->show();
            framedWindow(form)->Image2Click();
        }
        QCOMPARE(Form30->BitBtn[1]->x(), 40);
        QCOMPARE(Form30->BitBtn[2]->x(), 115);
        QCOMPARE(Form30->BitBtn[23]->x(), 190);

        desktop.log->recordOpacity = true;
        desktop.log->clear();
        QTest::mouseClick(Form30->BitBtn[2], Qt::LeftButton); // "Calculator"
        QVERIFY(framedWindow(8)->isVisible());
        QCOMPARE(desktop.log->matching("opacity").size(), size_t(257));
        QVERIFY(!Form30->BitBtn[2]->isVisible());
        QCOMPARE(Form30->BitBtn[23]->x(), 115);
        QCOMPARE(MINIATURE, 2);

        desktop.log->clear();
        QTest::mouseClick(Form30->BitBtn[23], Qt::LeftButton); // "Paint" comes back without a fade
        QVERIFY(framedWindow(25)->isVisible());
        QVERIFY(desktop.log->matching("opacity").empty());
        QCOMPARE(Form30->BitBtn[17]->text(), QString("Dowlnoad"));
    }

    void minimizeAllFollowsItsListOrder()
    {
        DesktopFixture desktop;
        desktop.log->recordOpacity = false;
        framedWindow(2)->show(); // Memo first
        framedWindow(10)->show();
        desktop.log->recordOpacity = true;
        desktop.log->clear();
        Form30->Image5Click();
        QVERIFY(!framedWindow(2)->isVisible() && !framedWindow(10)->isVisible());
        QCOMPARE(MINIATURE, 2);
        QCOMPARE(MINIMIZ[0], Form30->BitBtn[6]); // Home
        QCOMPARE(MINIMIZ[1], Form30->BitBtn[1]); // Memo
        QVERIFY(desktop.log->calls.empty());     // hidden plainly
        QVERIFY(Form26->isVisible() && Form30->isVisible() && Form35->isVisible());
    }

    void desktopPanelsSwitchTheWallpaperAndTheIconBackgrounds()
    {
        DesktopFixture desktop;
        QCOMPARE(backgroundAt(Form36), QColor(Qt::green));
        desktop.log->clear();
        emit Form30->Panel10->clicked(); // Desktop 1
        for (DesktopIcon* icon : desktopIcons())
            QCOMPARE(backgroundAt(icon), QColor(Qt::red));
        QCOMPARE(desktop.log->calls, (std::vector<std::string>{"wallpaper session ./Users/User1/Home/Immagini/one.png"}));

        desktop.log->clear();
        QTest::mouseClick(Form30->Panel11, Qt::LeftButton); // the leftmost panel is Desktop 2
        QCOMPARE(desktop.log->calls, (std::vector<std::string>{"wallpaper session ./Users/User1/Home/Immagini/two.png"}));
    }

    void aDesktopWhosePictureIsMissingChangesNothing()
    {
        DesktopFixture desktop;
        WALLPAPERS[3] = "gone.png";
        desktop.log->clear();
        emit Form30->Panel9->clicked(); // Desktop 4
        QCOMPARE(desktop.errors.size(), 1);
        QVERIFY(desktop.errors[0].contains("gone.png"));
        QVERIFY(desktop.log->calls.empty());
        QCOMPARE(backgroundAt(Form35), QColor(Qt::green));
    }

    void desktopIconsShowTheirWindowsPlainly()
    {
        DesktopFixture desktop;
        desktop.log->recordOpacity = false;
        framedWindow(10)->show();
        framedWindow(10)->Image2Click();
        desktop.log->recordOpacity = true;
        desktop.log->clear();
        QTest::mouseClick(Form36->IconPicture, Qt::LeftButton);
        QVERIFY(framedWindow(10)->isVisible());
        QVERIFY(Form30->BitBtn[6]->isVisible()); // its taskbar button stays
        QVERIFY(desktop.log->calls.empty());
        QTest::mouseClick(Form35->IconPicture, Qt::LeftButton);
        QVERIFY(framedWindow(18)->isVisible());
        QTest::mouseClick(Form37->Caption, Qt::LeftButton); // the caption does nothing
        QVERIFY(!framedWindow(20)->isVisible());
        QCOMPARE(Form37->geometry(), QRect(32, 336, 108, 90));
    }
};

QTEST_MAIN(ShellTest)
#include "test_shell.moc"

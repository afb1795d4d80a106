// The Calculator of the real desktop on a private X server under a point locale,
// opened through the menus and driven by real pointer input (xdotool). The display
// is read the way a person copies it: a double click selects the number, which
// becomes the X primary selection.
#include "support/CalculatorKeys.h"
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/XvfbTestMain.h"
#include "support/PrivateXvfb.h"
#include "support/XWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr int kSw = 1280;
constexpr int kSh = 1024;
const QString kNothingSelected = QStringLiteral("<nothing selected>");

void pointer(const QStringList& actions)
{
    QProcess::execute(QStringLiteral("xdotool"), actions);
}

void moveTo(QPoint at, bool click = false)
{
    QStringList actions{"mousemove", QString::number(at.x()), QString::number(at.y())};
    if (click)
        actions << "click"
                << "1";
    pointer(actions);
}

} // namespace

class CalculatorOnXTest : public QObject {
    Q_OBJECT
public:
    explicit CalculatorOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir folder_;
    testsupport::ChildProcess desktop_;
    XWindows x_;
    QPoint calculator_;

    qint64 pid() const { return desktop_->processId(); }

    void press(const QString& keys)
    {
        for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts))
            moveTo(calculator_ + testsupport::calculatorKeyCentre(key), true);
    }

    // Double-clicks the number in the display and reads the selection it makes.
    QString display()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(kNothingSelected, QClipboard::Selection);
        if (!QTest::qWaitFor([&] { return clipboard->text(QClipboard::Selection) == kNothingSelected; }, 5000))
            return QStringLiteral("<our own selection was not taken>");
        const QPoint nearTheRightEnd = calculator_ + QPoint(40 + 315 - 12, 64 + 15);
        pointer({"mousemove", QString::number(nearTheRightEnd.x()), QString::number(nearTheRightEnd.y()), "click",
                 "--repeat", "2", "--delay", "80", "1"});
        QString text;
        const bool selected = QTest::qWaitFor(
            [&] {
                text = clipboard->text(QClipboard::Selection);
                // While the selection changes hands a read may come back empty.
                return !text.isEmpty() && text != kNothingSelected;
            },
            5000);
        return selected ? text : QStringLiteral("<nothing selected in the display>");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x_.ok());
        QVERIFY(folder_.isValid());
        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
        QProcessEnvironment env;
        // A locale whose decimal separator is the point.
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
            env.insert(name, "en_US.UTF-8");
        desktop_ = testsupport::startDesktop(xvfb_, x_, folder_.path(), env);
        QVERIFY(desktop_);
    }

    // Applications > Accessories > Calcolatrice.
    void opensFromTheMenus()
    {
        moveTo({50, 11}); // "Applications"
        QTest::qWait(300);
        moveTo({60, 23 + 24}); // "Accessories"
        QTest::qWait(300);
        moveTo({154 + 60, 23 + 48 + 24}, true); // "Calcolatrice"
        QTRY_VERIFY_WITH_TIMEOUT(x_.find(pid(), "Calculator").value_or(XWindows::Window{}).mapped, 10000);
        const QRect geometry = x_.find(pid(), "Calculator")->geometry;
        QCOMPARE(geometry.size(), QSize(396, 330));
        calculator_ = geometry.topLeft();
        QTest::qWait(500); // the fade-in ends
    }

    void computes_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("product") << "7 * 8 ="
                                 << "56";
        QTest::newRow("decimals under a point locale") << "1 , 5 + 1 , 5 ="
                                                       << "3";
        QTest::newRow("square root") << "9 Sqrt"
                                     << "3";
    }

    void computes()
    {
        QFETCH(QString, keys);
        QVERIFY(!calculator_.isNull());
        press("C " + keys);
        QTEST(display(), "shown");
    }

    void cleanupTestCase() { desktop_.reset(); }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(CalculatorOnXTest, kSw, kSh)

#include "test_calculator_on_x.moc"

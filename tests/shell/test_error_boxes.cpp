// The standard error box: where it stands, that it stays above the desktop's
// windows and outlives the window it came from, long names in it, and that
// assistive tools announce it as an alert.
#include "base/widgets/Guard.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>

namespace {
struct SeenBox {
    QRect frame;
    QString text; // as the box reads, without its break opportunities
    bool parentless = false;
    bool staysOnTop = false;
    QAccessible::Role role = QAccessible::NoRole; // as assistive tools see the box
    QString spoken;                               // the text they read of it
};

// Runs `raise`, which fails under guard(), and reads the error box while it is up.
SeenBox boxOf(const std::function<void()>& raise)
{
    SeenBox seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        seen = {box->frameGeometry(),
                box->text().remove(QChar(0x200B)),
                box->parentWidget() == nullptr,
                box->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                iface->role(),
                iface->text(QAccessible::Value)};
        box->accept();
    });
    poll.start(10);
    raise();
    return seen;
}

QPoint screenCentre()
{
    return QGuiApplication::primaryScreen()->geometry().center();
}

// The desktop's kind of window: frameless, on top, with a button whose handler fails.
struct FailingWindow : QWidget {
    explicit FailingWindow(QRect place)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setGeometry(place);
        bindEvent(&button, &QPushButton::clicked, this, [this] {
            if (hidesFirst)
                hide();
            throw EError(QStringLiteral("Unable to create file \"./Users/User1/Home/Download/New folder\""));
        });
        show();
    }
    QPushButton button{QStringLiteral("New folder"), this};
    bool hidesFirst = false;
};

bool near(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= 4;
}

// A window with a handler of its own activation, as the Album and Preferences have.
struct ActivatedWindow : QWidget {
    ActivatedWindow() : QWidget(nullptr, Qt::Window) { setGeometry(300, 0, 100, 100); }
    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::ActivationChange && isActiveWindow())
            activation.activated(*this, handler);
    }
    ActivationHandler activation;
    std::function<void()> handler;
};

void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
}
} // namespace

class ErrorBoxesTest : public QObject {
    Q_OBJECT

private slots:
    // The box of a failing handler stands over that handler's window, whichever
    // window the system holds active; over the screen when that window has gone.
    void aHandlersBoxStandsOverItsWindow_data()
    {
        QTest::addColumn<bool>("hidesFirst");
        QTest::newRow("window stays") << false;
        QTest::newRow("window hidden by the handler") << true;
    }

    void aHandlersBoxStandsOverItsWindow()
    {
        QFETCH(bool, hidesFirst);
        FailingWindow active(QRect(0, 0, 200, 150));
        FailingWindow failing(QRect(480, 380, 300, 200));
        failing.hidesFirst = hidesFirst;
        QApplication::setActiveWindow(&active);
        QTRY_VERIFY(active.isActiveWindow());

        const QPoint expected = hidesFirst ? screenCentre() : failing.frameGeometry().center();
        const SeenBox box = boxOf([&] { QTest::mouseClick(&failing.button, Qt::LeftButton); });
        QVERIFY2(near(box.frame.center(), expected),
                 qPrintable(QStringLiteral("box at %1,%2").arg(box.frame.center().x()).arg(box.frame.center().y())));
        QVERIFY(box.parentless); // closing the window does not take the box along
        QVERIFY(box.staysOnTop);
    }

    void aStartUpReportStandsInTheMiddleOfTheScreen()
    {
        FailingWindow lastUsed(QRect(0, 0, 200, 150));
        QTest::mouseClick(&lastUsed, Qt::LeftButton);
        QApplication::setActiveWindow(&lastUsed);
        const SeenBox box = boxOf([] { showErrorBox(QStringLiteral("Unable to open file"), ErrorBoxPlace::OnScreen); });
        QVERIFY(near(box.frame.center(), screenCentre()));
        QVERIFY(box.staysOnTop);
        QCOMPARE(box.role, QAccessible::AlertMessage);
        QCOMPARE(box.spoken, QStringLiteral("Unable to open file"));
    }

    // A box that comes while another is up (from a timer, a worker's end) stands
    // apart from it, down and to the right, inside the screen; the window it
    // stands over stays the one the user worked in.
    void boxesUpAtOnceStandApart()
    {
        FailingWindow window(QRect(100, 100, 300, 200));
        QTest::mouseClick(&window, Qt::LeftButton);
        QList<QWidget*> seen;
        QList<QRect> frames;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            if (!seen.contains(box)) {
                seen << box;
                frames << box->frameGeometry();
                if (seen.size() < 3)
                    QTimer::singleShot(0, [] { showErrorBox(QStringLiteral("Unable to open file")); });
            } else if (box == seen.last()) {
                static_cast<QMessageBox*>(box)->accept();
                seen.removeLast();
            }
        });
        poll.start(10);
        showErrorBox(QStringLiteral("Unable to create file"));
        QCOMPARE(frames.size(), 3);
        QVERIFY(near(frames[0].center(), window.frameGeometry().center()));
        for (int i = 1; i < frames.size(); ++i) {
            const QPoint step = frames[i].topLeft() - frames[i - 1].topLeft();
            QVERIFY2(step.x() >= 16 && step.y() >= 16,
                     qPrintable(QStringLiteral("box %1 moved by %2,%3").arg(i).arg(step.x()).arg(step.y())));
            QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(frames[i]));
        }
    }

    // A failing activation whose box left the window active (a window system that
    // gives the box no focus) is over: the window's next activation runs it again.
    void anActivationThatFailsAndKeepsTheWindowActiveRunsAgainNextTime()
    {
        QStringList boxes;
        ErrorBoxSink previous = setErrorBoxSink([&](const QString& text, ErrorBoxPlace) { boxes << text; });
        int runs = 0;
        ActivatedWindow window;
        window.handler = [&] {
            ++runs;
            throw EError(QStringLiteral("Unable to open file"));
        };
        FailingWindow other(QRect(0, 0, 200, 150));
        activate(window);
        QCOMPARE(runs, 1);
        QCOMPARE(boxes.size(), 1);
        activate(other);
        activate(window);
        setErrorBoxSink(std::move(previous));
        QCOMPARE(runs, 2);
        QCOMPARE(boxes.size(), 2);
    }

    // A name of hundreds of characters without a blank is wrapped inside the box,
    // whole, and the box stays inside the screen.
    void aLongNameIsWrappedNotCut()
    {
        const QString name = QStringLiteral("./Users/User1/Home/Immagini/") + QString(600, 'n');
        const QString text = QStringLiteral("Unable to load picture \"%1\"").arg(name);
        const SeenBox box = boxOf([&] { showErrorBox(text); });
        QCOMPARE(box.text, text);
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(box.frame));
    }
};

QTEST_MAIN(ErrorBoxesTest)
#include "test_error_boxes.moc"

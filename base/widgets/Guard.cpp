#include "Guard.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

namespace {
// Follows the window the user is working in: the last one pressed or typed into,
// or shown (a handler that shows a window hands the work over to it).
class WorkingWindow : public QObject {
public:
    explicit WorkingWindow(QCoreApplication* application) : QObject(application)
    {
        application->installEventFilter(this);
    }
    // Null once that window is hidden.
    QWidget* window() const { return window_ && window_->isVisible() ? window_.data() : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every event of the program passes here: its type is looked at first.
        const QEvent::Type type = event->type();
        const bool input =
            type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress;
        if (!input && type != QEvent::Show)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // An error box is no window the user works in, though a window of its own.
        if (widget && (input || widget->isWindow()) && widget->window()->windowType() == Qt::Window &&
            !qobject_cast<QMessageBox*>(widget->window()))
            window_ = widget->window();
        return false;
    }

private:
    QPointer<QWidget> window_;
};

// A run of this many characters without a blank (a long path) may be broken
// anywhere, so that the box wraps it at its edge instead of cutting it there.
constexpr qsizetype kLongestUnbrokenRun = 40;
constexpr QChar kBreakOpportunity{0x200B}; // zero-width space

QString breakableAnywhere(const QString& text)
{
    const QRegularExpression longRun(QStringLiteral("\\S{%1,}").arg(kLongestUnbrokenRun));
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& run : longRun.globalMatch(text)) {
        out += text.mid(from, run.capturedStart() - from);
        for (const QChar c : run.capturedView()) {
            out += c;
            if (!c.isHighSurrogate())
                out += kBreakOpportunity;
        }
        from = run.capturedEnd();
    }
    return out + text.mid(from);
}

// Each box that comes while others are up stands this much further down and to the
// right, so that none hides another.
constexpr int kStackedBoxStep = 32;

// The standard error box. It has no parent window, so no window that is hidden or
// closed meanwhile takes it along, and it is centred once its size is known.
//
// To a window manager it is a window of its own, not a dialog: a dialog belongs to
// its program's windows, and minimizing it would take them along (or one of them
// the box). It offers no minimize button, and when a window manager minimizes it
// all the same it comes straight back: a modal box out of sight would leave every
// other window of the desktop deaf to the pointer.
class ErrorBox : public QMessageBox {
public:
    ErrorBox(const QString& text, QWidget* over, int stacked)
        : QMessageBox(Critical, QApplication::applicationName(), breakableAnywhere(text), Ok),
          over_(over),
          offset_(stacked * kStackedBoxStep, stacked * kStackedBoxStep)
    {
        // The desktop's own windows stay on top, and so does the box.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::WindowStaysOnTopHint);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // gives the box its size
        QScreen* screen = over_ ? over_->screen() : QGuiApplication::primaryScreen();
        const QPoint centre = over_ ? over_->frameGeometry().center() : screen->geometry().center();
        QRect place = rect().translated(centre - rect().center() + offset_);
        const QRect screenArea = screen->availableGeometry();
        // Stacked past the screen's edge: back onto the screen.
        if (!offset_.isNull()) {
            place.moveRight(std::min(place.right(), screenArea.right()));
            place.moveBottom(std::min(place.bottom(), screenArea.bottom()));
        }
        move(place.topLeft());
    }

    void changeEvent(QEvent* event) override
    {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && isMinimized())
            QTimer::singleShot(0, this, [this] {
                setWindowState(windowState() & ~Qt::WindowMinimized);
                show();
                raise();
                activateWindow();
            });
    }

private:
    QPointer<QWidget> over_;
    QPoint offset_;
};

struct ErrorBoxes {
    ErrorBoxSink sink = [this](const QString& text, ErrorBoxPlace place) { showBox(text, place); };
    QPointer<WorkingWindow> working;
    std::vector<QPointer<ErrorBox>> open; // the boxes up, the latest last
    bool ending = false;

    // From the first use on, as long as there is an application.
    void followWorkingWindow()
    {
        if (working || !QCoreApplication::instance())
            return;
        working = new WorkingWindow(QCoreApplication::instance());
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, working, [this] { endBoxes(); });
    }
    void showBox(const QString& text, ErrorBoxPlace place)
    {
        if (ending) {
            std::cerr << "brambleden: " << text.toStdString() << '\n';
            return;
        }
        ErrorBox box(text, place == ErrorBoxPlace::OverItsWindow && working ? working->window() : nullptr,
                     static_cast<int>(open.size()));
        open.emplace_back(&box);
        box.exec();
        std::erase(open, &box);
    }
    void endBoxes()
    {
        ending = true;
        for (const QPointer<ErrorBox>& box : open)
            if (box)
                box->done(QMessageBox::Ok);
    }
};

ErrorBoxes& errorBoxes()
{
    static ErrorBoxes boxes;
    boxes.followWorkingWindow();
    return boxes;
}

// The working window is followed from the start of the application on, so that the
// first error box already knows where it belongs.
void followFromTheStart()
{
    errorBoxes();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(followFromTheStart)

ErrorBoxSink setErrorBoxSink(ErrorBoxSink s)
{
    return std::exchange(errorBoxes().sink, std::move(s));
}

void showErrorBox(const QString& text, ErrorBoxPlace place)
{
    errorBoxes().sink(text, place);
}

void endErrorBoxes()
{
    errorBoxes().endBoxes();
}

void guard(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        showErrorBox(QString::fromStdString(e.what()));
    } catch (...) {
        showErrorBox(QStringLiteral("Unknown error"));
    }
}

void ActivationHandler::activated(const QWidget& window, const std::function<void()>& handler)
{
    if (running_ || std::exchange(returningFromErrorBox_, false))
        return;
    running_ = true;
    runGuarded(window, handler);
    running_ = false;
}

void ActivationHandler::continued(const QWidget& window, const std::function<void()>& handler)
{
    runGuarded(window, handler);
}

void ActivationHandler::runGuarded(const QWidget& window, const std::function<void()>& handler)
{
    bool failed = false;
    guard([&] {
        try {
            handler();
        } catch (...) {
            failed = true;
            throw;
        }
    });
    // The box took the activation away: it comes back when the box closes.
    returningFromErrorBox_ = failed && !window.isActiveWindow();
}

#include "Guard.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>

#include <utility>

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
        if (widget && (input || widget->isWindow()) && widget->window()->windowType() == Qt::Window)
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

// The standard error box. It has no parent window, so no window that is hidden or
// closed meanwhile takes it along, and it is centred once its size is known.
class ErrorBox : public QMessageBox {
public:
    ErrorBox(const QString& text, QWidget* over)
        : QMessageBox(Critical, QApplication::applicationName(), breakableAnywhere(text), Ok),
          over_(over)
    {
        setWindowFlag(Qt::WindowStaysOnTopHint); // the desktop's own windows stay on top
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // gives the box its size
        QScreen* screen = over_ ? over_->screen() : QGuiApplication::primaryScreen();
        const QPoint centre = over_ ? over_->frameGeometry().center() : screen->geometry().center();
        move(centre - rect().center());
    }

private:
    QPointer<QWidget> over_;
};

struct ErrorBoxes {
    ErrorBoxSink sink = [this](const QString& text, ErrorBoxPlace place) { showBox(text, place); };
    QPointer<WorkingWindow> working;

    // From the first use on, as long as there is an application.
    void followWorkingWindow()
    {
        if (!working && QCoreApplication::instance())
            working = new WorkingWindow(QCoreApplication::instance());
    }
    void showBox(const QString& text, ErrorBoxPlace place)
    {
        ErrorBox box(text, place == ErrorBoxPlace::OverItsWindow && working ? working->window() : nullptr);
        box.exec();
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

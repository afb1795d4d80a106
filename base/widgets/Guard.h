#pragma once
// The failure model of every event handler: an error ends the handler at the step
// that failed, keeps what it had already changed, and shows the standard error box
// with the error's text; the program goes on. No exception ever leaves a handler.
#include "base/core/Error.h"

#include <QObject>
#include <QString>

#include <functional>
#include <type_traits>

class QWidget;

// Runs one event handler under the failure model.
void guard(const std::function<void()>& handler);

// Where an error box stands. Over its window: in the middle of the window the user
// was working in when the error happened (the one clicked, typed into or shown
// last), or of the screen when that window is gone. On the screen: in the middle
// of the screen, whatever window is active. Either way above every other window;
// a box that comes while others are up stands a step down and to the right of them.
enum class ErrorBoxPlace { OverItsWindow, OnScreen };

// Where error boxes go: a message box normally, a recorder in tests.
using ErrorBoxSink = std::function<void(const QString& text, ErrorBoxPlace place)>;
// Returns the sink it replaces.
ErrorBoxSink setErrorBoxSink(ErrorBoxSink sink);
void showErrorBox(const QString& text, ErrorBoxPlace place = ErrorBoxPlace::OverItsWindow);
// The desktop is ending: the boxes up close, and what would come in a box from now
// on is written to standard error instead, so that no box holds the end. Also once
// the application's event loop has ended.
void endErrorBoxes();

// Runs a window's handler of its own activation under guard(). The activation that
// comes back to the window when its own error box closes is no new one: running the
// handler then would show the same error again, without end.
class ActivationHandler {
public:
    // Call whenever the window becomes the active window.
    void activated(const QWidget& window, const std::function<void()>& handler);
    // Call when the window is hidden: its next activation is a new one.
    void hidden() { returningFromErrorBox_ = false; }
    // Runs later work of the window's own (what a worker handed back) under
    // guard(): the activation its error box gives back is no new one either.
    void continued(const QWidget& window, const std::function<void()>& handler);

private:
    void runGuarded(const QWidget& window, const std::function<void()>& handler);

    bool running_ = false;
    bool returningFromErrorBox_ = false;
};

// Connects a signal to a window's handler, running the handler under guard(). The
// handler is a member function of the receiver, or a callable that takes the
// signal's arguments or none of them (the connection ends with `context`).
template <typename Sender, typename Signal, typename Receiver, typename... Args>
void bindEvent(Sender* sender, Signal signal, Receiver* receiver, void (Receiver::*handler)(Args...))
{
    QObject::connect(sender, signal, receiver,
                     [receiver, handler](Args... args) { guard([&] { (receiver->*handler)(args...); }); });
}

// The callable bindEvent() connects: the handler under guard(). Qt offers the
// signal's arguments, then fewer of them, until the call fits: the
// constraint turns a private signal's trailing tag down instead of failing on it.
template <typename Handler>
struct GuardedHandler {
    Handler handler;

    template <typename... Args>
    requires std::is_invocable_v<const Handler&, Args...> || std::is_invocable_v<const Handler&>
    void operator()(Args... args) const
    {
        guard([&] {
            if constexpr (std::is_invocable_v<const Handler&, Args...>)
                handler(args...);
            else
                handler();
        });
    }
};

template <typename Sender, typename Signal, typename Handler>
void bindEvent(Sender* sender, Signal signal, const QObject* context, Handler handler)
{
    QObject::connect(sender, signal, context, GuardedHandler<Handler>{std::move(handler)});
}

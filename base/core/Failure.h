#pragma once
// The failure model of every event handler: an error ends the handler at the step
// that failed, keeps what it had already changed, and shows the standard error box
// with the error's text; the program goes on. No exception ever leaves a handler.
#include <QObject>
#include <QString>

#include <functional>
#include <stdexcept>

// An error with the text the error box shows ("Unable to open file "x"").
class EError : public std::runtime_error {
public:
    explicit EError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Runs one event handler under the failure model.
void guard(const std::function<void()>& handler);

// Where error boxes go: a message box normally, a recorder in tests.
using ErrorBoxSink = std::function<void(const QString& text)>;
// Returns the sink it replaces.
ErrorBoxSink setErrorBoxSink(ErrorBoxSink sink);
void showErrorBox(const QString& text);

// Connects a signal to a window's handler, running the handler under guard().
template <typename Sender, typename Signal, typename Receiver, typename... Args>
void bindEvent(Sender* sender, Signal signal, Receiver* receiver, void (Receiver::*handler)(Args...))
{
    QObject::connect(sender, signal, receiver, [receiver, handler](Args... args) {
        guard([&] { (receiver->*handler)(args...); });
    });
}

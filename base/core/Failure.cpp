/*
 * Runs handlers so that whatever they throw ends as text in one sink, shared by the whole program
 * and replaceable.
 */
#include "Failure.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {
ErrorBoxSink& sink()
{
    // Made on first use, so setErrorBoxSink() works even before a QApplication exists.
    static ErrorBoxSink s = [](const QString& text) {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
    };
    return s;
}
} // namespace

ErrorBoxSink setErrorBoxSink(ErrorBoxSink s)
{
    return std::exchange(sink(), std::move(s));
}

void showErrorBox(const QString& text)
{
    sink()(text);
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

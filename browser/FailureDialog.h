#pragma once
// The browser's own failure dialogs: a caption, a text, an error icon and a Cancel
// button, shown modally over the browser.
#include <QString>

#include <functional>

class QWidget;

struct FailureDialog {
    QString caption;
    QString text; // lines are parted by a carriage return
};

// A page the browser was to show could not be read.
FailureDialog unableToOpenHtmlFile(const QString& fileName, const QString& error);
// A page could not be fetched; the previous one stays.
FailureDialog unableToFetchAddress(const QString& address, const QString& reason);

// Where the dialogs go: a modal message box normally, a recorder in tests.
using FailureDialogSink = std::function<void(const FailureDialog&)>;
FailureDialogSink setFailureDialogSink(FailureDialogSink replacement); // returns the one it replaces
void showFailureDialog(const FailureDialog& dialog, QWidget* parent);

/*
 * Builds the texts of the browser's failure dialogs and shows them, through a replaceable sink
 * when one is set and otherwise in a modal message box.
 */
#include "FailureDialog.h"

#include <QMessageBox>

namespace {
FailureDialogSink& sink()
{
    static FailureDialogSink current;
    return current;
}
} // namespace

FailureDialog unableToOpenHtmlFile(const QString& fileName, const QString& error)
{
    return {QStringLiteral("Unable to open HTML file"),
            QStringLiteral("HTML File: ") + fileName + QLatin1Char('\r') + QStringLiteral("Error: ") + error};
}

FailureDialog unableToFetchAddress(const QString& address, const QString& reason)
{
    return {QStringLiteral("Unable to open address"),
            QStringLiteral("Address: ") + address + QLatin1Char('\r') + QStringLiteral("Error: ") + reason};
}

FailureDialogSink setFailureDialogSink(FailureDialogSink replacement)
{
    // Passing an empty function brings the message box back.
    return std::exchange(sink(), std::move(replacement));
}

void showFailureDialog(const FailureDialog& dialog, QWidget* parent)
{
    // A sink gets the text with its carriage return unchanged.
    if (sink()) {
        sink()(dialog);
        return;
    }
    QString shown = dialog.text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n')); // a line break on this system
    QMessageBox box(QMessageBox::Critical, dialog.caption, shown, QMessageBox::Cancel, parent);
    // Otherwise a file name or address holding markup could be rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

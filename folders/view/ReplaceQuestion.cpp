/*
 * Builds a three-button box over the given window, blocks in its own event loop until it closes,
 * and turns the clicked button into a ReplaceChoice.
 */
#include "ReplaceQuestion.h"

#include <QMessageBox>
#include <QPushButton>

ReplaceChoice askReplace(QWidget* window, const QString& name)
{
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Paste"),
        QStringLiteral("\"%1\" already exists in this folder. Replace it with the pasted file, or keep both?")
            .arg(name),
        QMessageBox::NoButton, window);
    box.setWindowFlag(Qt::WindowStaysOnTopHint); // over the folder windows, which stay on top
    QPushButton* replace = box.addButton(QStringLiteral("Replace"), QMessageBox::DestructiveRole);
    QPushButton* keepBoth = box.addButton(QStringLiteral("Keep both"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    // Return picks Keep both, so a hasty key press never chooses Replace; Escape, like closing the
    // box, ends as Cancel.
    box.setDefaultButton(keepBoth);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == replace)
        return ReplaceChoice::Replace;
    return box.clickedButton() == keepBoth ? ReplaceChoice::KeepBoth : ReplaceChoice::Cancel;
}

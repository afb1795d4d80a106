/*
 * Builds each question as a message box from a list of captions, roles and result values, and
 * turns the clicked button back into its value. Both public functions only supply texts, answers
 * and a default to the shared template, which blocks in exec() until the box closes. List order
 * matters: the last entry doubles as the answer to a dismissed box, so both put Cancel there.
 */
#include "Questions.h"

#include <QMessageBox>
#include <QPushButton>

#include <initializer_list>
#include <vector>

namespace {
template <typename Choice>
struct Answer {
    const char* caption;
    // Qt arranges buttons by role and platform style, so their order on screen can differ from the
    // list's.
    QMessageBox::ButtonRole role;
    Choice choice;
};

// Asks with the answers in their order, `preferred` the default; the last one is
// the answer when the box is closed otherwise (Escape, the window's close button).
template <typename Choice>
Choice ask(QWidget* window, const QString& title, const QString& text, std::initializer_list<Answer<Choice>> answers,
           Choice preferred)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, window);
    box.setWindowFlag(Qt::WindowStaysOnTopHint); // over the folder windows, which stay on top
    // Pairs each button with its value, because exec() returns no usable choice for custom
    // buttons.
    std::vector<std::pair<QPushButton*, Choice>> buttons;
    for (const Answer<Choice>& answer : answers) {
        buttons.emplace_back(box.addButton(QString::fromUtf8(answer.caption), answer.role), answer.choice);
        if (answer.choice == preferred)
            box.setDefaultButton(buttons.back().first);
    }
    // Needs at least one answer: back() on an empty vector is undefined.
    box.setEscapeButton(buttons.back().first);
    box.exec();
    for (const auto& [button, choice] : buttons)
        if (box.clickedButton() == button)
            return choice;
    return buttons.back().second;
}
} // namespace

ReplaceChoice askReplace(QWidget* window, const QString& name)
{
    // Enter pressed at once gives KeepBoth, Escape gives Cancel; replacing takes a deliberate
    // pick.
    return ask<ReplaceChoice>(
        window, QStringLiteral("Paste"),
        QStringLiteral("\"%1\" already exists in this folder. Replace it with the pasted file, or keep both?")
            .arg(name),
        {{"Replace", QMessageBox::DestructiveRole, ReplaceChoice::Replace},
         {"Keep both", QMessageBox::AcceptRole, ReplaceChoice::KeepBoth},
         {"Cancel", QMessageBox::RejectRole, ReplaceChoice::Cancel}},
        ReplaceChoice::KeepBoth);
}

RunChoice askRun(QWidget* window, const QString& name)
{
    return ask<RunChoice>(
        window, QStringLiteral("Open"),
        QStringLiteral("\"%1\" is a program. Run it, or open it as a document of its type?").arg(name),
        {{"Run", QMessageBox::YesRole, RunChoice::Run},
         {"Open", QMessageBox::AcceptRole, RunChoice::Open},
         {"Cancel", QMessageBox::RejectRole, RunChoice::Cancel}},
        RunChoice::Open);
}

#include "Questions.h"

#include <QMessageBox>
#include <QPushButton>

#include <initializer_list>

namespace {
struct Answer {
    QString caption;
    QMessageBox::ButtonRole role;
};

// Asks with the answers in their order; the index of the one given, the last
// (the escape answer) when the box is closed otherwise.
int ask(QWidget* window, const QString& title, const QString& text, std::initializer_list<Answer> answers,
        int defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, window);
    box.setWindowFlag(Qt::WindowStaysOnTopHint); // over the folder windows, which stay on top
    QList<QPushButton*> buttons;
    for (const Answer& answer : answers)
        buttons << box.addButton(answer.caption, answer.role);
    box.setDefaultButton(buttons.at(defaultAnswer));
    box.setEscapeButton(buttons.back());
    box.exec();
    const qsizetype given = buttons.indexOf(static_cast<QPushButton*>(box.clickedButton()));
    return static_cast<int>(given < 0 ? buttons.size() - 1 : given);
}
} // namespace

ReplaceChoice askReplace(QWidget* window, const QString& name)
{
    const int answer =
        ask(window, QStringLiteral("Paste"),
            QStringLiteral("\"%1\" already exists in this folder. Replace it with the pasted file, or keep both?")
                .arg(name),
            {{QStringLiteral("Replace"), QMessageBox::DestructiveRole},
             {QStringLiteral("Keep both"), QMessageBox::AcceptRole},
             {QStringLiteral("Cancel"), QMessageBox::RejectRole}},
            1);
    constexpr ReplaceChoice kChoices[] = {ReplaceChoice::Replace, ReplaceChoice::KeepBoth, ReplaceChoice::Cancel};
    return kChoices[answer];
}

RunChoice askRun(QWidget* window, const QString& name)
{
    const int answer =
        ask(window, QStringLiteral("Open"),
            QStringLiteral("\"%1\" is a program. Run it, or open it as a document of its type?").arg(name),
            {{QStringLiteral("Run"), QMessageBox::YesRole},
             {QStringLiteral("Open"), QMessageBox::AcceptRole},
             {QStringLiteral("Cancel"), QMessageBox::RejectRole}},
            1);
    constexpr RunChoice kChoices[] = {RunChoice::Run, RunChoice::Open, RunChoice::Cancel};
    return kChoices[answer];
}

#pragma once
// A cell of the Tria board: a push button that assistive tools are told is a cell,
// named by its place and its mark, whose press action is its click.
#include <QPushButton>

class TriaCell : public QPushButton {
    Q_OBJECT
public:
    TriaCell(int row, int column, QWidget* parent);

    // The mark shown on it, "" for none; its name follows.
    void showMark(const QString& mark);

private:
    int row_;
    int column_;
};

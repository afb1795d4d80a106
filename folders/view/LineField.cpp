/*
 * Runs the stock line edit's key handling first, then settles whether the key stops here.
 */
#include "LineField.h"

#include <QKeyEvent>

LineField::LineField(const QString& accessibleName, QWidget* parent) : QLineEdit(parent)
{
    setAccessibleName(accessibleName);
}

void LineField::keyPressEvent(QKeyEvent* event)
{
    // Must come first: the base class can ignore the event, undoing an earlier accept().
    QLineEdit::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Escape:
        emit escaped();
        event->accept();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        break;
    default:
        break;
    }
}

#pragma once
// How the games' boards name their cells to assistive tools: by their place, rows and
// columns counted from 1 at the top left.
#include <QString>

inline QString cellPlaceName(int row, int column)
{
    return QStringLiteral("Row %1, column %2").arg(row + 1).arg(column + 1);
}

#pragma once
// Where the Calculator's keys stand in its window, for the tests that click them.
#include <QPoint>
#include <QString>
#include <QStringList>

namespace testsupport {

// The centre of the key with `caption`, from the window's top-left corner: each
// key is 59 x 41, 64 apart across and 48 down. Null for a caption of no key.
inline QPoint calculatorKeyCentre(const QString& caption)
{
    static const QStringList rows[] = {
        {"7", "8", "9", "/", "C"},
        {"4", "5", "6", "*", "Back"},
        {"1", "2", "3", "-", "Sqrt"},
        {"0", "+/-", ",", "+", "="},
    };
    for (int row = 0; row < 4; ++row)
        if (const int column = int(rows[row].indexOf(caption)); column >= 0)
            return {40 + 64 * column + 29, 104 + 48 * row + 20};
    return {};
}

} // namespace testsupport

#pragma once
// Numbers as the calculator shows and reads them: ASCII digits, an optional "-",
// the user's decimal separator and an optional exponent. Only the separator comes
// from the locale; digits are always the ones the keypad types.
#include <QLocale>
#include <QString>

class NumberText {
public:
    explicit NumberText(const QLocale& locale);

    const QString& decimalSeparator() const { return separator_; }

    // The value of the whole text; raises EError ""<text>" is an invalid float" for
    // anything else (the empty text, two signs, two separators, a foreign separator,
    // a number beyond the 64-bit range).
    double parse(const QString& text) const;

    // General format: at most 15 significant digits, exponent notation for numbers
    // that do not fit.
    QString format(double value) const;

private:
    QString separator_;
};

#pragma once
// The pocket calculator: one pending operation between two operands. The number
// being typed is nothing but the display text; operation keys and "=" read it when
// they need a value. A key that fails raises EError and stops at the failing step,
// keeping whatever it had already changed.
#include "NumberText.h"

#include <QLocale>
#include <QString>

#include <Qt>

#include <array>
#include <optional>

class Calculator {
public:
    enum class Key {
        Digit0,
        Digit1,
        Digit2,
        Digit3,
        Digit4,
        Digit5,
        Digit6,
        Digit7,
        Digit8,
        Digit9,
        DecimalSeparator,
        ChangeSign,
        Add,
        Subtract,
        Multiply,
        Divide,
        SquareRoot,
        Equals,
        Clear,
        Back,
    };
    static constexpr std::array kAllKeys = {
        Key::Digit0,   Key::Digit1, Key::Digit2,     Key::Digit3,           Key::Digit4,     Key::Digit5, Key::Digit6,
        Key::Digit7,   Key::Digit8, Key::Digit9,     Key::DecimalSeparator, Key::ChangeSign, Key::Add,    Key::Subtract,
        Key::Multiply, Key::Divide, Key::SquareRoot, Key::Equals,           Key::Clear,      Key::Back,
    };

    enum class Operation { None, Add, Subtract, Multiply, Divide, SquareRoot };

    // The locale gives the decimal separator of the display and of the "," key.
    explicit Calculator(const QLocale& locale = QLocale());

    // The key's caption; the decimal key shows the locale's separator.
    QString caption(Key key) const;

    // The calculator key a key of the keyboard stands for (a Qt::Key with its
    // modifiers), if any: the digits, "." and ",", the four operations, "=" and
    // Enter, Backspace for Back and Escape for C, from the main keys or the number
    // pad. Keys held with Ctrl, Alt or Meta are none: they belong to the desktop.
    static std::optional<Key> keyTyped(int qtKey, Qt::KeyboardModifiers modifiers);

    void press(Key key);

    // The window became the active window again: the first operand starts over at 0.
    void windowActivated() { first_ = 0; }

    const QString& display() const { return display_; }
    double firstOperand() const { return first_; }
    double secondOperand() const { return second_; }
    double result() const { return result_; }
    Operation pendingOperation() const { return pending_; }

private:
    void appendDigit(int digit);
    void startOperation(Operation operation);
    void squareRoot();
    void equals();
    double apply(Operation operation) const;

    NumberText numbers_;
    QString display_;
    double first_ = 0;
    double second_ = 0;
    double result_ = 0;
    Operation pending_ = Operation::None;
};

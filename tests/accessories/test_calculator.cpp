// The calculator driven key by key, under a comma locale and a point locale.
#include "accessories/calculator/Calculator.h"
#include "base/core/Error.h"

#include <QTest>

using Key = Calculator::Key;
using Operation = Calculator::Operation;

namespace {
// German writes decimals with a comma and US English with a point. The locale is passed to each
// calculator, so the default locale plays no part here.
const QLocale kCommaLocale(QLocale::German, QLocale::Germany);
const QLocale kPointLocale(QLocale::English, QLocale::UnitedStates);

// "1 , 5 + 2 =": keys by caption, separated by blanks; "," is the decimal key
// whatever the locale shows on it.
QList<Key> keysOf(const Calculator& calculator, const QString& sequence)
{
    QList<Key> keys;
    for (const QString& token : sequence.split(u' ', Qt::SkipEmptyParts)) {
        // Handled before the search, because under the point locale the decimal key's caption is
        // "." and no key would match ",".
        if (token == u",") {
            keys << Key::DecimalSeparator;
            continue;
        }
        const auto key = std::find_if(Calculator::kAllKeys.begin(), Calculator::kAllKeys.end(),
                                      [&](Key k) { return calculator.caption(k) == token; });
        // A caption that no key has is a mistake in the test's own data, so the whole run stops
        // there instead of testing a shorter sequence.
        if (key == Calculator::kAllKeys.end())
            qFatal("no key with the caption %s", qPrintable(token));
        keys << *key;
    }
    return keys;
}

// An EError passes through to the caller and leaves the remaining keys unpressed, so a test that
// expects no failure fails on one.
void pressAll(Calculator& calculator, const QString& sequence)
{
    for (Key key : keysOf(calculator, sequence))
        calculator.press(key);
}

// "1 0 0 ... 0": the keys of 10 to the power `zeros`.
QString powerOfTen(int zeros)
{
    // powerOfTen(2) gives "1 0 0", three separate key presses.
    return QStringLiteral("1") + QStringLiteral(" 0").repeated(zeros);
}
} // namespace

// Drives the calculator without a window. Each test builds its own from an explicit locale, so no
// state passes between tests and their order does not matter.
class CalculatorTest : public QObject {
    Q_OBJECT
private slots:
    void keySequences_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");

        QTest::newRow("7/2 comma") << kCommaLocale << "7 / 2 ="
                                   << "3,5";
        QTest::newRow("7/2 point") << kPointLocale << "7 / 2 ="
                                   << "3.5";
        QTest::newRow("1/3 fifteen digits") << kCommaLocale << "1 / 3 ="
                                            << "0,333333333333333";
        // The result is cut to fifteen significant digits by rounding, so the last 6 becomes a 7.
        QTest::newRow("2/3 rounds") << kPointLocale << "2 / 3 ="
                                    << "0.666666666666667";
        QTest::newRow("decimal second operand comma") << kCommaLocale << "1 + 1 , 5 ="
                                                      << "2,5";
        QTest::newRow("decimal second operand point") << kPointLocale << "1 + 1 , 5 ="
                                                      << "2.5";
        QTest::newRow("decimals point locale") << kPointLocale << "1 , 5 + 1 , 5 ="
                                               << "3";
        // A number may start with the separator: ",5" reads as 0.5, and 0.5 * 4 = 2.
        QTest::newRow("leading separator") << kCommaLocale << ", 5 * 4 ="
                                           << "2";
        QTest::newRow("product") << kCommaLocale << "7 * 8 ="
                                 << "56";
        // A million is shown without group separators. The next key reads the display back, and
        // text with them does not convert, as foreignTextDoesNotConvert checks.
        QTest::newRow("no group separator") << kPointLocale << "1 0 0 0 * 1 0 0 0 ="
                                            << "1000000";
        // The second operation does not work out the first: 3 replaces 2 as the first operand, and
        // 3 + 4 = 7.
        QTest::newRow("chaining drops pending") << kCommaLocale << "2 + 3 + 4 ="
                                                << "7";
        // There is no precedence and no chain either: "*" drops the 6 and the minus, which leaves
        // 2 * 5 = 10.
        QTest::newRow("operation replaces pending") << kCommaLocale << "6 - 2 * 5 ="
                                                    << "10";
        QTest::newRow("square root") << kCommaLocale << "9 Sqrt"
                                     << "3";
        // The root is complete when its key is pressed; "=" has nothing more to apply.
        QTest::newRow("= after square root") << kCommaLocale << "9 Sqrt ="
                                             << "3";
        QTest::newRow("square root of a decimal") << kCommaLocale << "2 , 2 5 Sqrt"
                                                  << "1,5";
        // With no operation chosen, "=" shows the number that was typed.
        QTest::newRow("= before any operation") << kCommaLocale << "4 2 ="
                                                << "42";
        QTest::newRow("C clears display only") << kCommaLocale << "5 + C 3 ="
                                               << "8";
        QTest::newRow("digit extends result") << kCommaLocale << "5 + 3 = 1"
                                              << "81";
        // The 1 extends the result 8 to 81, and "=" then adds the first operand again: 5 + 81 =
        // 86.
        QTest::newRow("extended result is used") << kCommaLocale << "5 + 3 = 1 ="
                                                 << "86";
        // The sign key works on an empty display too: it leaves a "-" that the 5 then follows.
        QTest::newRow("sign before digits") << kCommaLocale << "+/- 5 * 2 ="
                                            << "-10";
        QTest::newRow("sign after digits") << kCommaLocale << "5 +/- - 2 ="
                                           << "-7";
        // Signs pile up as text. No error comes here because no key in the sequence reads the
        // display as a number.
        QTest::newRow("sign twice") << kCommaLocale << "+/- +/- 5"
                                    << "--5";
        QTest::newRow("negative result") << kCommaLocale << "2 - 5 ="
                                         << "-3";
        // Back removes the separator like any other character, so the 3 follows "12" directly.
        QTest::newRow("Back") << kCommaLocale << "1 2 , Back 3"
                              << "123";
        // Back with nothing to remove does nothing and raises no error.
        QTest::newRow("Back on empty display") << kCommaLocale << "Back Back 7"
                                               << "7";
        // A result can be edited like typed text: 0.25 loses its last digit.
        QTest::newRow("Back into a result") << kPointLocale << "1 / 4 = Back"
                                            << "0.2";
    }

    void keySequences()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        QFETCH(QString, display);
        Calculator calculator(locale);
        pressAll(calculator, keys);
        QCOMPARE(calculator.display(), display);
    }

    // "=" keeps the first operand and the operation and takes the display as the
    // new second operand.
    void repeatedEqualsReappliesFirstOperand_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("displays");
        QTest::newRow("+") << "5 + 3" << QStringList{"8", "13", "18"};
        // The first operand stays on the left, so the results alternate: 10 - 3 = 7, 10 - 7 = 3,
        // 10 - 3 = 7.
        QTest::newRow("-") << "1 0 - 3" << QStringList{"7", "3", "7"};
        QTest::newRow("*") << "2 * 3" << QStringList{"6", "12", "24"};
        // Division alternates in the same way: 12 / 3 = 4, 12 / 4 = 3, 12 / 3 = 4.
        QTest::newRow("/") << "1 2 / 3" << QStringList{"4", "3", "4"};
    }

    void repeatedEqualsReappliesFirstOperand()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, displays);
        Calculator calculator(kCommaLocale);
        pressAll(calculator, keys);
        for (const QString& expected : displays) {
            // Each press reads the display that the press before it left, so the steps depend on
            // one another.
            calculator.press(Key::Equals);
            QCOMPARE(calculator.display(), expected);
        }
    }

    void resultsInExponentFormReadBack_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("separator");
        // The second "=" reads the first result back from the display.
        QTest::newRow("large") << kPointLocale << powerOfTen(9) + " * " + powerOfTen(9) + " = =" << 1e27 << "";
        // 2.5 divided by a million, a result small enough for exponent form.
        QTest::newRow("small, comma") << kCommaLocale << "2 , 5 / " + powerOfTen(6) + " =" << 2.5e-6 << ",";
    }

    // How exponent notation looks is the format's business; it must keep the
    // locale's separator and convert back when the next key reads it.
    void resultsInExponentFormReadBack()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        QFETCH(double, value);
        QFETCH(QString, separator);
        Calculator calculator(locale);
        pressAll(calculator, keys);
        QVERIFY2(calculator.display().contains(separator), qPrintable(calculator.display()));
        // The number itself is compared first, then the display's text converted back. QCOMPARE
        // allows doubles a tiny relative difference, so the digits that the display rounds away do
        // not matter.
        QCOMPARE(calculator.result(), value);
        QCOMPARE(NumberText(locale).parse(calculator.display()), value);
    }

    // Each failure stops its key at the failing step; the columns are the whole
    // state afterwards.
    void failures_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("display");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("result");
        QTest::addColumn<Operation>("pending");

        QTest::newRow("= on empty display") << kCommaLocale << "="
                                            << "\"\" is an invalid float"
                                            << "" << 0.0 << 0.0 << 0.0 << Operation::None;
        // "+" has stored the 5 and emptied the display. "-" fails while reading it, before it can
        // replace the pending addition.
        QTest::newRow("operation after operation") << kCommaLocale << "5 + -"
                                                   << "\"\" is an invalid float"
                                                   << "" << 5.0 << 0.0 << 0.0 << Operation::Add;
        // Reading the display is the first step of an operation key, so nothing has been stored
        // when it fails.
        QTest::newRow("two minus signs") << kCommaLocale << "+/- +/- 5 *"
                                         << "\"--5\" is an invalid float"
                                         << "--5" << 0.0 << 0.0 << 0.0 << Operation::None;
        // The decimal key accepts a second separator; only the conversion refuses it.
        QTest::newRow("two commas") << kCommaLocale << "1 , 5 , 5 Sqrt"
                                    << "\"1,5,5\" is an invalid float"
                                    << "1,5,5" << 0.0 << 0.0 << 0.0 << Operation::None;
        // The 2 is already stored as first operand. "=" fails while reading its second operand,
        // which therefore stays 0.
        QTest::newRow("two points") << kPointLocale << "2 * 1 , 5 , ="
                                    << "\"1.5.\" is an invalid float"
                                    << "1.5." << 2.0 << 0.0 << 0.0 << Operation::Multiply;
        QTest::newRow("lone separator") << kCommaLocale << ", +"
                                        << "\",\" is an invalid float"
                                        << "," << 0.0 << 0.0 << 0.0 << Operation::None;
        // The first "=" leaves the result 3. After C and 0 the second one stores the new second
        // operand, 0, and fails in the division, so the old result stays.
        QTest::newRow("division by zero") << kCommaLocale << "6 / 2 = C 0 ="
                                          << "Division by zero"
                                          << "0" << 6.0 << 0.0 << 3.0 << Operation::Divide;
        // Zero divided by zero has a message of its own, apart from that of any other number
        // divided by zero.
        QTest::newRow("zero by zero") << kCommaLocale << "0 / 0 ="
                                      << "Invalid floating point operation"
                                      << "0" << 0.0 << 0.0 << 0.0 << Operation::Divide;
        // Sqrt stores its operand and itself as the operation before it computes, so the 2 and the
        // pending "+" are gone although the root fails.
        QTest::newRow("root of a negative") << kCommaLocale << "2 + 4 +/- Sqrt"
                                            << "Invalid floating point operation"
                                            << "-4" << -4.0 << 0.0 << 0.0 << Operation::SquareRoot;
        // The product would be 1e400, beyond a double's largest value of about 1.8e308. Both
        // operands are stored by then; the result is not.
        QTest::newRow("overflow") << kCommaLocale << powerOfTen(200) + " * " + powerOfTen(200) + " ="
                                  << "Floating point overflow"
                                  << "1" + QString(200, u'0') << 1e200 << 1e200 << 0.0 << Operation::Multiply;
    }

    void failures()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        QFETCH(QString, message);
        Calculator calculator(locale);
        QList<Key> sequence = keysOf(calculator, keys);
        // The last key of a row is the one that must fail. The keys before it are pressed outside
        // the try block, so an error from one of them fails the test.
        const Key failing = sequence.takeLast();
        for (Key key : sequence)
            calculator.press(key);

        // Stays empty if the key raises nothing, and the comparison with the message then fails.
        QString raised;
        try {
            calculator.press(failing);
        } catch (const EError& error) {
            raised = QString::fromUtf8(error.what());
        }
        QCOMPARE(raised, message);
        QTEST(calculator.display(), "display");
        QTEST(calculator.firstOperand(), "first");
        QTEST(calculator.secondOperand(), "second");
        QTEST(calculator.result(), "result");
        QTEST(calculator.pendingOperation(), "pending");
    }

    // A failed key leaves a calculator that goes on working from the state it kept.
    void goesOnAfterFailure()
    {
        Calculator calculator(kCommaLocale);
        pressAll(calculator, "5 +");
        // "-" fails on the empty display but leaves the 5 and the addition in place, so "3 ="
        // still gives 8.
        QVERIFY_THROWS_EXCEPTION(EError, calculator.press(Key::Subtract));
        pressAll(calculator, "3 =");
        QCOMPARE(calculator.display(), QStringLiteral("8"));
    }

    void activationResetsFirstOperandOnly()
    {
        Calculator calculator(kCommaLocale);
        pressAll(calculator, "5 + 3");
        // Only the first operand is reset, to 0: the display and the addition stay, and "=" gives
        // 0 + 3 = 3.
        calculator.windowActivated();
        QCOMPARE(calculator.display(), QStringLiteral("3"));
        QCOMPARE(calculator.pendingOperation(), Operation::Add);
        calculator.press(Key::Equals);
        QCOMPARE(calculator.display(), QStringLiteral("3"));
    }

    void decimalKeyShowsLocaleSeparator()
    {
        QCOMPARE(Calculator(kCommaLocale).caption(Key::DecimalSeparator), QStringLiteral(","));
        QCOMPARE(Calculator(kPointLocale).caption(Key::DecimalSeparator), QStringLiteral("."));
    }

    // The keyboard's keys on the calculator's: main keys and number pad alike, none
    // held with Ctrl, Alt or Meta.
    void keysTyped_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // Held as an int so that one column can carry both a key and the -1 for none.
        QTest::addColumn<int>("key"); // -1: no calculator key
        const auto row = [](const char* name, int qtKey, Qt::KeyboardModifiers modifiers, int key) {
            QTest::newRow(name) << qtKey << modifiers << key;
        };
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const auto key = [](Key k) { return static_cast<int>(k); };
        row("0", Qt::Key_0, none, key(Key::Digit0));
        row("9 on the number pad", Qt::Key_9, Qt::KeypadModifier, key(Key::Digit9));
        row("point", Qt::Key_Period, none, key(Key::DecimalSeparator));
        // Point and comma both give the decimal key. keyTyped is static and takes no locale, so it
        // cannot choose between them.
        row("comma", Qt::Key_Comma, Qt::KeypadModifier, key(Key::DecimalSeparator));
        // Shift must not rule a key out, since many keyboards need it to type a plus or an
        // asterisk.
        row("plus with shift", Qt::Key_Plus, Qt::ShiftModifier, key(Key::Add));
        row("minus", Qt::Key_Minus, Qt::KeypadModifier, key(Key::Subtract));
        row("asterisk", Qt::Key_Asterisk, Qt::ShiftModifier, key(Key::Multiply));
        row("times sign", Qt::Key_multiply, none, key(Key::Multiply));
        row("slash", Qt::Key_Slash, Qt::KeypadModifier, key(Key::Divide));
        row("equals", Qt::Key_Equal, none, key(Key::Equals));
        row("Return", Qt::Key_Return, none, key(Key::Equals));
        row("Enter", Qt::Key_Enter, Qt::KeypadModifier, key(Key::Equals));
        row("Backspace", Qt::Key_Backspace, none, key(Key::Back));
        row("Escape", Qt::Key_Escape, none, key(Key::Clear));
        row("Ctrl+1", Qt::Key_1, Qt::ControlModifier, -1);
        // Keys held with Alt are left alone, so that the window can still act on them.
        row("Alt+F4", Qt::Key_F4, Qt::AltModifier, -1);
        row("Meta+minus", Qt::Key_Minus, Qt::MetaModifier, -1);
        row("a letter", Qt::Key_S, none, -1);
        row("Delete", Qt::Key_Delete, none, -1);
    }

    void keysTyped()
    {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, key);
        // The result is an optional, empty when the key belongs to no calculator key.
        const auto typed = Calculator::keyTyped(qtKey, modifiers);
        QCOMPARE(typed ? static_cast<int>(*typed) : -1, key);
    }

    // Text the keypad cannot type, but which must not pass for a number either.
    void foreignTextDoesNotConvert_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("point under comma locale") << kCommaLocale << "1.5";
        QTest::newRow("comma under point locale") << kPointLocale << "1,5";
        // Refused rather than read as a thousand, in keeping with a display that never shows group
        // separators.
        QTest::newRow("group separator") << kPointLocale << "1,000";
        QTest::newRow("infinity") << kPointLocale << "inf";
        QTest::newRow("not a number") << kCommaLocale << "nan";
        // No double can hold this value, and it must raise an error instead of turning into
        // infinity.
        QTest::newRow("beyond the range") << kPointLocale << "1e999";
    }

    void foreignTextDoesNotConvert()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        // Passes only if parse raises an EError; returning a number fails the row.
        QVERIFY_THROWS_EXCEPTION(EError, NumberText(locale).parse(text));
    }
};

// The calculator is plain logic without widgets, so a QCoreApplication is enough and the tests
// need no display.
QTEST_GUILESS_MAIN(CalculatorTest)
#include "test_calculator.moc"

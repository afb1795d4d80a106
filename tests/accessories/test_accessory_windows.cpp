// Memo, Calculator and the launcher through their controls, on a desktop started
// on the recording host in a temporary program folder.
#include "tests/support/TestHelpers.h"
#include "support/DesktopFixture.h"
#include "accessories/calculator/CalculatorWindow.h"
#include "accessories/launcher/LauncherWindow.h"
#include "accessories/memo/MemoWindow.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::fileContents;

namespace {
using Key = Calculator::Key;
// Italian writes decimals with a comma and US English with a point, so a check run under both
// shows that keys, display and conversion follow the locale.
const QLocale kCommaLocale(QLocale::Italian, QLocale::Italy);
const QLocale kPointLocale(QLocale::English, QLocale::UnitedStates);

// Presses keys named by their captions, "," standing for the decimal key.
void pressKeys(CalculatorWindow& window, const QString& keys)
{
    // Blanks separate the captions because some have several characters: "9 Sqrt =" is three
    // presses, and "+/-" is one.
    for (const QString& caption : keys.split(u' ', Qt::SkipEmptyParts)) {
        QPushButton* button = nullptr;
        // The decimal key's own caption changes with the locale, so it is matched as "," instead;
        // that lets one key string serve both locales.
        for (Key key : Calculator::kAllKeys)
            if (caption == (key == Key::DecimalSeparator ? QStringLiteral(",") : window.calculator().caption(key)))
                button = window.keyButton(key);
        // An unknown caption fails the test, but the macro returns from this helper only: the
        // calling test function runs on with the remaining keys unpressed.
        QVERIFY2(button, qPrintable(caption));
        // The click goes through the real button, so the wiring from button to calculator is
        // tested along with the arithmetic.
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

} // namespace

// The tests share one desktop, and the Memo and launcher windows belong to it: what a test leaves
// in their fields is still there for the next, so each sets the fields it depends on and hides the
// window at its end. The calculator tests build a window of their own instead, which starts
// without operands and goes away with the test.
class AccessoryWindowsTest : public QObject {
    Q_OBJECT
private:
    // Held by pointer so that initTestCase and cleanupTestCase decide when the desktop starts and
    // ends, rather than the life of the test object.
    std::unique_ptr<DesktopFixture> desktop_;

    // The cast is unchecked: W must be the class of the window that `id` names, or the behaviour
    // is undefined.
    template <typename W>
    W& window(WindowId id)
    {
        return static_cast<W&>(desktop_->window(id));
    }
    // The name is appended as it stands, so "letters/one" leads into a sub-folder and a trailing
    // blank is kept.
    QString documents(const QString& name) const { return desktop_->folder.path("Users/User1/Home/Documents/" + name); }

private slots:
    void initTestCase() { desktop_ = std::make_unique<DesktopFixture>(); }
    void cleanupTestCase()
    {
        // The desktop ends first, then the default locale that the calculator tests changed is put
        // back.
        desktop_.reset();
        QLocale::setDefault(QLocale::system());
    }
    // Runs before every test function and every data row. The tests compare the whole error list,
    // so a message left by one row would fail the next.
    void init()
    {
        desktop_->errors.clear();
        desktop_->log->clear();
    }

    // Every key through its button; the display is the only entry buffer.
    void calculatorKeys_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QStringList>("errors");
        // Each row is added once per locale and named after it, as in "product, comma". The keys
        // are the same in both; expected texts with decimals are built with the locale's
        // separator.
        for (const auto& choice : {std::pair{"comma", kCommaLocale}, std::pair{"point", kPointLocale}}) {
            // Named, not bound: clang 14 lets no lambda capture a structured binding.
            const char* const name = choice.first;
            const QLocale& locale = choice.second;
            const QString sep = locale.decimalPoint();
            // Returns the row's QTestData so that the caller can stream the column values into it,
            // in the order the columns were added.
            const auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s, %s", what, name); };
            row("product") << locale << "7 * 8 ="
                           << "56" << QStringList{};
            row("decimals") << locale << "1 , 5 + 1 , 5 ="
                            << "3" << QStringList{};
            row("half") << locale << "7 / 2 ="
                        << "3" + sep + "5" << QStringList{};
            // One third is shown with fifteen significant digits.
            row("third") << locale << "1 / 3 ="
                         << "0" + sep + "333333333333333" << QStringList{};
            row("square root") << locale << "9 Sqrt"
                               << "3" << QStringList{};
            row("= after Sqrt changes nothing") << locale << "9 Sqrt ="
                                                << "3" << QStringList{};
            // The second "+" does not work out 2 + 3: it takes the displayed 3 as the new first
            // operand, so the result is 3 + 4 = 7, not 9.
            row("chaining") << locale << "2 + 3 + 4 ="
                            << "7" << QStringList{};
            // Each "=" adds the first operand, 5, to what the display shows: 8, then 13, then 18.
            row("repeated =") << locale << "5 + 3 = = ="
                              << "18" << QStringList{};
            // A result is ordinary display text: the digit 1 is appended to "8" and gives "81".
            row("digits extend a result") << locale << "5 + 3 = 1"
                                          << "81" << QStringList{};
            // The 5 and the pending "+" survive C, so the 3 typed afterwards still gives 5 + 3 =
            // 8.
            row("C clears the display only") << locale << "5 + C 3 ="
                                             << "8" << QStringList{};
            row("Back removes the last character") << locale << "1 2 3 Back"
                                                   << "12" << QStringList{};
            // The division fails and the display keeps the divisor, 0, that was typed.
            row("division by zero") << locale << "1 / 0 ="
                                    << "0" << QStringList{"Division by zero"};
            row("zero by zero") << locale << "0 / 0 ="
                                << "0" << QStringList{"Invalid floating point operation"};
            // The sign key turns "4" into "-4"; the root is refused and the display stays as it
            // was.
            row("root of a negative") << locale << "4 +/- Sqrt"
                                      << "-4" << QStringList{"Invalid floating point operation"};
            // The sign key puts another minus in the text each time without judging it. Only "+",
            // which has to read the display as a number, finds that "--5" is none.
            row("two signs") << locale << "+/- +/- 5 +"
                             << "--5" << QStringList{"\"--5\" is an invalid float"};
            // The first "+" takes the 5 and empties the display, so the second one has nothing to
            // convert.
            row("operation on an empty display") << locale << "5 + +"
                                                 << "" << QStringList{"\"\" is an invalid float"};
        }
    }

    void calculatorKeys()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        // The window is given no locale, so the default has to be set before the window is built.
        QLocale::setDefault(locale);
        CalculatorWindow window(desktop_->session());
        window.show();
        pressKeys(window, keys);
        // QTEST compares with the named column of the current row, so these two need no QFETCH.
        QTEST(window.display()->text(), "display");
        QTEST(desktop_->errors, "errors");
    }

    // Positions and sizes must not depend on the locale; only the caption of the decimal key does.
    // The display spans the keypad's width: it ends at 40 + 315 = 355, as the "=" key does at 296
    // + 59.
    void calculatorLayout()
    {
        for (const QLocale& locale : {kCommaLocale, kPointLocale}) {
            QLocale::setDefault(locale);
            CalculatorWindow window(desktop_->session());
            QCOMPARE(window.keyButton(Key::DecimalSeparator)->text(), locale.decimalPoint());
            QCOMPARE(window.keyButton(Key::Digit7)->geometry(), QRect(40, 104, 59, 41));
            QCOMPARE(window.keyButton(Key::Equals)->geometry(), QRect(296, 248, 59, 41));
            QCOMPARE(window.keyButton(Key::SquareRoot)->text(), QString("Sqrt"));
            QCOMPARE(window.display()->geometry(), QRect(40, 64, 315, 31));
            // The display takes no typing of its own, so text reaches it through the calculator's
            // keys alone.
            QVERIFY(window.display()->isReadOnly());
        }
    }

    // Returning to the calculator from another window starts the first operand over.
    void calculatorActivationResetsFirstOperand()
    {
        QLocale::setDefault(kPointLocale);
        CalculatorWindow window(desktop_->session());
        window.show();
        pressKeys(window, "5 +");
        // The event is sent straight to the window and handled before the call returns, so the
        // test needs no second window to switch from. The first operand goes from 5 to 0, and "3
        // =" then gives 0 + 3 = 3 instead of 8.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activate);
        pressKeys(window, "3 =");
        QCOMPARE(window.display()->text(), QString("3"));
    }

    // The keyboard types on the keys wherever the focus is in the window: the
    // display, or a key that Tab reached. Escape is C and leaves the window open.
    void calculatorFromTheKeyboard()
    {
        QLocale::setDefault(kPointLocale);
        CalculatorWindow window(desktop_->session());
        window.show();
        // QApplication has no focus widget until one of its windows is active, so the focus check
        // below must wait for that.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), window.display()); // not a title-bar button
        QTest::keyClicks(window.display(), "12*3");
        // The number pad's Enter works as "=": 12 * 3 = 36.
        QTest::keyClick(window.display(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(window.display()->text(), QString("36"));

        QWidget* key = window.keyButton(Key::Digit5);
        // With TabFocus a mouse click on a key leaves the focus where it was; only the Tab key
        // brings it here.
        QCOMPARE(key->focusPolicy(), Qt::TabFocus);
        QTest::keyClick(key, Qt::Key_Escape);
        QCOMPARE(window.display()->text(), QString());
        QVERIFY(window.isVisible());
        // The comma works as the decimal key under the point locale too, so the display reads
        // "7.5". Backspace then takes the 5 away and leaves "7.".
        QTest::keyClicks(key, "7,5");
        QTest::keyClick(window.display(), Qt::Key_Backspace);
        QCOMPARE(window.display()->text(), QString("7."));
        // Space does what it does on any focused button: it clicks this one, the 5, which turns
        // "7." back into "7.5".
        QTest::keyClick(key, Qt::Key_Space); // presses the key that has the focus
        QCOMPARE(window.display()->text(), QString("7.5"));
        // Divides the 7.5 by 0, which shows that errors raised from the keyboard reach the error
        // box as those from clicks do.
        QTest::keyClicks(window.display(), "/0=");
        QCOMPARE(desktop_->errors, QStringList{"Division by zero"});

        // The calculator must let key combinations with Alt through, or the window could not be
        // closed this way.
        QTest::keyClick(&window, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!window.isVisible());
    }

    // Saves, loads and replaces a document through the window's buttons. It has to stay the first
    // test that uses the Memo: the name checked at the start is the one the window comes up with,
    // and later tests overwrite it in the same window.
    void memoRoundTrip()
    {
        auto& memo = window<MemoWindow>(WindowId::Memo);
        memo.show();
        QCOMPARE(memo.nameField()->text(), QString("Memo 31 may "));
        const QString text = QStringLiteral("first line\nsecond, città\n\nlast");
        memo.textField()->setPlainText(text);
        QTest::mouseClick(memo.saveButton(), Qt::LeftButton);
        QCOMPARE(desktop_->errors, QStringList{});
        // The name as typed, trailing blank included; a new document's lines end the
        // platform's way (LF here), no BOM, no final break.
        QCOMPARE(fileContents(documents("Memo 31 may ")), QByteArray("first line\nsecond, citt\xc3\xa0\n\nlast"));

        // The field is changed first, so that finding the old text in it afterwards proves that
        // Open loaded the file.
        memo.textField()->setPlainText("something else");
        QTest::mouseClick(memo.openButton(), Qt::LeftButton);
        QCOMPARE(memo.textField()->toPlainText(), text);

        // A sub-folder of Documents is reachable; saving again replaces the file.
        QVERIFY(QDir().mkpath(documents("letters")));
        // The folder is made beforehand because Save does not create one; memoErrors covers the
        // missing folder.
        memo.nameField()->setText("letters/one");
        for (const char* version : {"draft", "final"}) {
            memo.textField()->setPlainText(version);
            QTest::mouseClick(memo.saveButton(), Qt::LeftButton);
        }
        // Only the second version is left, so the file was replaced and not appended to.
        QCOMPARE(fileContents(documents("letters/one")), QByteArray("final"));
        QCOMPARE(desktop_->errors, QStringList{});
        memo.hide();
    }

    // Opened and saved unchanged, a document comes back byte for byte.
    void memoSavesWhatItOpensUnchanged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray binary;
        // 167 is odd, so any 256 successive values of i give each byte once. Adding i / 256 shifts
        // every run by one, so the 16 runs differ: i = 0 gives 0, i = 1 gives 167 and i = 256
        // gives 1.
        for (int i = 0; i < 4096; ++i)
            binary += char((i * 167 + i / 256) & 0xff); // every byte value, CRs and LFs among them
        QTest::newRow("LF") << QByteArray("#!/bin/sh\necho hi\n");
        QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n");
        // A carriage return by itself counts as a line break of its own kind and must not come
        // back as LF.
        QTest::newRow("lone CR") << QByteArray("one\rtwo\r");
        QTest::newRow("no final break") << QByteArray("one\ntwo");
        // Every break differs from the one before it, so writing a single style for the whole file
        // would change the bytes.
        QTest::newRow("mixed breaks") << QByteArray("a\r\nb\nc\rd\n\r\n\r");
        // 0xE0 and 0xE9 are not followed by continuation bytes here, so the text is not valid
        // UTF-8 and has to be read in a single-byte encoding.
        QTest::newRow("Latin-1 accents") << QByteArray("citt\xe0, caf\xe9\r\n");
        // In Windows-1252 these bytes are curly quotes and the euro sign, while Latin-1 has
        // control characters in their place.
        QTest::newRow("Windows-1252 quotes") << QByteArray("\x93quoted\x94 \x80 5\n");
        // Holds characters of two, three and four bytes; the last lies beyond U+FFFF and takes two
        // QChars.
        QTest::newRow("UTF-8") << QByteArray("citt\xc3\xa0 \xe6\x97\xa5\xf0\x9f\x98\x80\n");
        // QTextDocument's plain text gives an ordinary blank for a no-break space, so a save that
        // relied on it alone would lose the two bytes.
        QTest::newRow("no-break space") << QByteArray("100\xc2\xa0km\n");
        QTest::newRow("BOM") << QByteArray("\xef\xbb\xbfmarked\r\n");
        // Only the first three bytes are the mark; the second group is a character of the text and
        // must survive as such.
        QTest::newRow("BOM twice") << QByteArray("\xef\xbb\xbf\xef\xbb\xbftwice");
        // The length is given because the constructor would otherwise stop at the NUL: 6 + 1 + 5 +
        // 1 = 13 bytes.
        QTest::newRow("NUL byte") << QByteArray("before\0after\n", 13);
        QTest::newRow("binary, 4,096 bytes") << binary;
    }

    void memoSavesWhatItOpensUnchanged()
    {
        QFETCH(QByteArray, bytes);
        auto& memo = window<MemoWindow>(WindowId::Memo);
        memo.show();
        testsupport::writeFile(documents("kept"), bytes);
        memo.nameField()->setText("kept");
        QTest::mouseClick(memo.openButton(), Qt::LeftButton);
        // With the file gone, the bytes compared below can only come from the save, not from the
        // copy written above.
        QVERIFY(QFile::remove(documents("kept")));
        QTest::mouseClick(memo.saveButton(), Qt::LeftButton);
        QCOMPARE(desktop_->errors, QStringList{});
        QCOMPARE(fileContents(documents("kept")), bytes);
        memo.hide();
    }

    // A document that is not UTF-8 stays in its own encoding: a character it has no
    // byte for is refused, never written as something else.
    void memoKeepsTheEncodingOfWhatItOpens()
    {
        auto& memo = window<MemoWindow>(WindowId::Memo);
        memo.show();
        testsupport::writeFile(documents("latin"), "caf\xe9\r\n");
        memo.nameField()->setText("latin");
        QTest::mouseClick(memo.openButton(), Qt::LeftButton);
        // The field shows the CR LF as a plain line break; what the break was in the file is
        // remembered for saving.
        QCOMPARE(memo.textField()->toPlainText(), QString::fromUtf8("café\n"));
        // Text is inserted at the cursor, so it has to go to the end first. It stays behind the
        // inserted text, which is why the next insertion needs no move.
        memo.textField()->moveCursor(QTextCursor::End);
        memo.textField()->insertPlainText(QString::fromUtf8("5 €"));
        QTest::mouseClick(memo.saveButton(), Qt::LeftButton);
        // The euro sign is the single byte 0x80 in Windows-1252, and the first line still ends in
        // CR LF.
        QCOMPARE(fileContents(documents("latin")), QByteArray("caf\xe9\r\n5 \x80"));

        memo.textField()->insertPlainText(QString::fromUtf8(" 日"));
        QTest::mouseClick(memo.saveButton(), Qt::LeftButton);
        QCOMPARE(desktop_->errors, QStringList{"Unable to create file \"./Users/User1/Home/Documents/latin\": the "
                                               "file's encoding, Windows-1252, has no \"日\" (U+65E5)"});
        // The refused save left the file as the last successful one wrote it, neither emptied nor
        // cut short.
        QCOMPARE(fileContents(documents("latin")), QByteArray("caf\xe9\r\n5 \x80"));

        // A paragraph separator would become a break of the field's own: refused.
        desktop_->errors.clear();
        // The three bytes are the UTF-8 form of U+2029, the paragraph separator.
        testsupport::writeFile(documents("latin"), "one\xe2\x80\xa9two");
        QTest::mouseClick(memo.openButton(), Qt::LeftButton);
        QCOMPARE(desktop_->errors, QStringList{"Unable to open file \"./Users/User1/Home/Documents/latin\": the "
                                               "text holds characters the Memo cannot keep as they are"});
        // The refused open leaves the field alone, with the character that could not be saved
        // still in it.
        QCOMPARE(memo.textField()->toPlainText(), QString::fromUtf8("café\n5 € 日"));
        memo.hide();
    }

    // A failure shows the error box with the full relative path and keeps the text.
    void memoErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("error");
        const QString dir = QStringLiteral("./Users/User1/Home/Documents/");
        QTest::newRow("open a missing file") << "missing" << false << "Unable to open file \"" + dir + "missing\"";
        // An empty name leaves the path of the Documents folder itself, which is no file to open,
        // so the message ends in the slash.
        QTest::newRow("open with an empty name") << "" << false << "Unable to open file \"" + dir + "\"";
        QTest::newRow("save with an empty name") << "" << true << "Unable to create file \"" + dir + "\"";
        // Only names that lead out of the folder get this reason; the other failures name the path
        // alone.
        const QString leaves = QStringLiteral(": the name must lead into the Documents folder");
        QTest::newRow("save out of Documents")
            << "../escaped" << true << "Unable to create file \"" + dir + "../escaped\"" + leaves;
        // Backslashes count as separators here. Two steps up and one into Home ends beside
        // Documents, not in it, so the name is refused.
        QTest::newRow("open out of Documents")
            << "..\\..\\Home\\x" << false << "Unable to open file \"" + dir + "..\\..\\Home\\x\"" + leaves;
        QTest::newRow("save into a missing folder")
            << "nowhere/x" << true << "Unable to create file \"" + dir + "nowhere/x\"";
    }

    // Each row clicks one button once, with a known text in the field that neither failure may
    // touch.
    void memoErrors()
    {
        QFETCH(QString, name);
        QFETCH(bool, save);
        auto& memo = window<MemoWindow>(WindowId::Memo);
        memo.show();
        memo.nameField()->setText(name);
        memo.textField()->setPlainText("kept");
        QTest::mouseClick(save ? memo.saveButton() : memo.openButton(), Qt::LeftButton);
        // value(0) gives an empty string when no error came, so a missing message fails the
        // comparison instead of reading past the list.
        QTEST(desktop_->errors.value(0), "error");
        QCOMPARE(memo.textField()->toPlainText(), QString("kept"));
        // This is where "../escaped" would have landed, one folder above Documents.
        QVERIFY(!QFile::exists(desktop_->folder.path("Users/User1/Home/escaped")));
    }

    // Ctrl+S and Ctrl+O from either field are the Save and Open buttons, failures too.
    void memoSavesAndOpensFromTheKeyboard()
    {
        auto& memo = window<MemoWindow>(WindowId::Memo);
        memo.show();
        memo.nameField()->setText("typed");
        memo.textField()->setPlainText("by keys");
        // The text field has the key first and must leave it to the window instead of treating it
        // as input.
        QTest::keyClick(memo.textField(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fileContents(documents("typed")), QByteArray("by keys"));
        QCOMPARE(memo.textField()->toPlainText(), QString("by keys")); // no "s" typed in

        // Changed without saving, so that Open visibly brings the saved text back.
        memo.textField()->setPlainText("changed");
        QTest::keyClick(memo.nameField(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(memo.textField()->toPlainText(), QString("by keys"));
        QCOMPARE(memo.nameField()->text(), QString("typed"));

        memo.nameField()->setText("missing");
        // The failed Open from the keyboard gives the same message as the button does in
        // memoErrors.
        QTest::keyClick(memo.textField(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(desktop_->errors, QStringList{"Unable to open file \"./Users/User1/Home/Documents/missing\""});
        memo.hide();
    }

    // Cancel only hides the window. Showing it again brings back the same fields, unsaved text
    // included.
    void memoCancelKeepsNameAndText()
    {
        auto& memo = window<MemoWindow>(WindowId::Memo);
        memo.show();
        memo.nameField()->setText("notes");
        memo.textField()->setPlainText("unsaved");
        QTest::mouseClick(memo.cancelButton(), Qt::LeftButton);
        QVERIFY(!memo.isVisible());
        memo.show();
        QCOMPARE(memo.nameField()->text(), QString("notes"));
        QCOMPARE(memo.textField()->toPlainText(), QString("unsaved"));
        memo.hide();
    }

    // "OK" hands the text exactly as typed to the host shell, or says why it cannot.
    void launcherOk_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("program") << "tools/app.exe" << QStringList{"open tools/app.exe"} << QStringList{};
        // Only tools/app.exe exists, so the check for the file must read the backslash as a
        // separator, while the host still receives the text unchanged.
        QTest::newRow("backslashes kept") << "tools\\app.exe" << QStringList{"open tools\\app.exe"} << QStringList{};
        QTest::newRow("document") << "./Users/User1/Home/Immagini/one.png"
                                  << QStringList{"open ./Users/User1/Home/Immagini/one.png"} << QStringList{};
        // A file with this very name exists, blank and "-s" included, so the text is found whole.
        QTest::newRow("blanks are part of the name")
            << "tools/app.exe -s" << QStringList{"open tools/app.exe -s"} << QStringList{};
        QTest::newRow("missing") << "tools/none.exe" << QStringList{}
                                 << QStringList{"Unable to find \"tools/none.exe\": no such program or file"};
        // tools/app.exe exists, yet the text is looked up whole and never cut at the blank.
        QTest::newRow("arguments are not split off")
            << "tools/app.exe -x" << QStringList{}
            << QStringList{"Unable to find \"tools/app.exe -x\": no such program or file"};
        QTest::newRow("trailing blank is part of the name")
            << "tools/app.exe " << QStringList{}
            << QStringList{"Unable to find \"tools/app.exe \": no such program or file"};
        QTest::newRow("empty") << "" << QStringList{} << QStringList{"Type the path of a program or a file to start"};
    }

    void launcherOk()
    {
        QFETCH(QString, typed);
        // Relative paths count from the current folder, so the files are made there, under the
        // same names that the rows type.
        QVERIFY(QDir().mkpath("tools"));
        for (const char* name : {"tools/app.exe", "tools/app.exe -s"}) {
            QFile file(QString::fromUtf8(name));
            // Opening for writing creates an empty file; the launcher only has to find it, since
            // the recording host starts nothing.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        auto& launcher = window<LauncherWindow>(WindowId::Launcher);
        launcher.show();
        // The shared launcher keeps the path of the previous row, which the typed text would
        // otherwise join.
        launcher.pathField()->clear();
        QTest::keyClicks(launcher.pathField(), typed);
        QTest::mouseClick(launcher.okButton(), Qt::LeftButton);

        std::vector<std::string> expected;
        QFETCH(QStringList, opened);
        for (const QString& call : opened)
            expected.push_back(call.toStdString());
        // For the rows with an error the expected list is empty, which also proves that the host
        // was not asked.
        QCOMPARE(desktop_->log->matching("open"), expected);
        QTEST(desktop_->errors, "errors");
        // OK leaves the launcher open with its text, whether or not something was started.
        QVERIFY(launcher.isVisible());
        QCOMPARE(launcher.pathField()->text(), typed);
        launcher.hide();
    }

    // A host that cannot open a document or a folder: the launcher says so.
    void launcherSaysWhenNothingStarts()
    {
        auto& launcher = window<LauncherWindow>(WindowId::Launcher);
        launcher.show();
        const QString folder = QStringLiteral("./Users/User1/Home/Immagini");
        launcher.pathField()->setText(folder);
        desktop_->log->shellOpens = false;
        QTest::mouseClick(launcher.okButton(), Qt::LeftButton);
        // Put back before the checks: a failed check leaves the function at once, and the later
        // tests share this host.
        desktop_->log->shellOpens = true;
        // The request is recorded although the host refuses it, so the message comes from the
        // host's answer and not from the launcher's own search.
        QCOMPARE(desktop_->log->matching("open"), std::vector<std::string>{"open " + folder.toStdString()});
        QCOMPARE(desktop_->errors,
                 QStringList{"Unable to start \"" + folder + "\": nothing on this computer opens it"});
        QVERIFY(launcher.isVisible());
        launcher.hide();
    }

    // The opened launcher takes the path typed, in place of the last; Enter in it is OK.
    void launcherRunsOnEnter()
    {
        QVERIFY(QDir().mkpath("tools"));
        QFile program(QStringLiteral("tools/app.exe"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        auto& launcher = window<LauncherWindow>(WindowId::Launcher);
        launcher.pathField()->setText("the last path");
        // Showing the launcher again has to bring the focus back from Cancel to the path field.
        launcher.cancelButton()->setFocus(); // where a click on it left the focus
        launcher.show();
        QVERIFY(QTest::qWaitForWindowActive(&launcher));
        // The keys go to whichever widget has the focus, not to the path field by name, so the
        // test fails if the focus is elsewhere or the old path is not replaced.
        QTest::keyClicks(QApplication::focusWidget(), "tools/app.exe");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(desktop_->log->matching("open"), std::vector<std::string>{"open tools/app.exe"});
        launcher.hide();
    }

    void launcherCancelKeepsThePath()
    {
        auto& launcher = window<LauncherWindow>(WindowId::Launcher);
        launcher.show();
        launcher.pathField()->setText("C:\\Windows\\notepad.exe");
        QTest::mouseClick(launcher.cancelButton(), Qt::LeftButton);
        QVERIFY(!launcher.isVisible());
        // Cancel hands nothing to the host, even with a path in the field.
        QVERIFY(desktop_->log->matching("open").empty());
        QCOMPARE(launcher.pathField()->text(), QString("C:\\Windows\\notepad.exe"));
    }

    // A name that is no path starts the installed application of that name; Escape
    // in the path field closes the launcher (with its fade), the text kept.
    void launcherStartsAnApplicationByNameAndEscapeClosesIt()
    {
        desktop_->log->installApplications({{.id = "org.example.Viewer.desktop", .name = "Picture Viewer"}});
        auto& launcher = window<LauncherWindow>(WindowId::Launcher);
        launcher.show();
        QVERIFY(QTest::qWaitForWindowActive(&launcher));
        // The name is matched without regard to case, and the host is then given the application's
        // id, not its name.
        launcher.pathField()->setText("picture viewer");
        QTest::keyClick(launcher.pathField(), Qt::Key_Return);
        QCOMPARE(desktop_->log->matching("launch"), std::vector<std::string>{"launch org.example.Viewer.desktop"});
        // A name that matches an application must not be tried as a file too.
        QVERIFY(desktop_->log->matching("open").empty() && desktop_->errors.isEmpty());

        launcher.pathField()->setFocus();
        QTest::keyClick(launcher.pathField(), Qt::Key_Escape);
        // The fade takes time, so the test waits for the window to go instead of checking at once.
        QTRY_VERIFY(!launcher.isVisible());
        QCOMPARE(launcher.pathField()->text(), QString("picture viewer"));
        // Takes the application away again, because the host outlives this test.
        desktop_->log->installApplications({});
    }
};

// The windows need a full QApplication, which this macro creates before the test object.
QTEST_MAIN(AccessoryWindowsTest)
#include "test_accessory_windows.moc"

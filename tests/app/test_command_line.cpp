// The command lines of both programs: what the desktop reads from its own, and
// what each program answers to --help, --version and the like, run as a program
// with no display at all.
#include "app/CommandLine.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

// Checks the reading of arguments in-process, by calling readCommandLine on rows of a table, and
// the programs' answers from outside, by starting the built executables. Each table function fills
// the rows for the test slot of the same name, and Qt Test runs that slot once per row. Between
// the two stands a direct check of how the session variable's value and the services flag combine.
// The declaration here lets the request enum be a table column.
Q_DECLARE_METATYPE(CommandLineRequest)

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // Rows hold only what follows the program's name, and unknownOption is empty unless the
    // request is UnknownOption. Each row also states the flags and limits expected alongside the
    // request, so an option that spoils another's result shows up.
    void readsTheRequest_data()
    {
        // The names and types here must match the QFETCH lines of readsTheRequest, which look the
        // columns up by name at run time.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLineRequest>("request");
        QTest::addColumn<QString>("unknownOption");
        QTest::addColumn<bool>("services");
        QTest::addColumn<int>("connectMs"); // the browser's download limits
        QTest::addColumn<int>("stallMs");
        // The product's own limits, unless the run is given shorter ones.
        constexpr int kConnectMs = 15000, kStallMs = 30000;
        using enum CommandLineRequest;
        QTest::newRow("none") << QStringList{} << RunDesktop << "" << false << kConnectMs << kStallMs;
        // The values stand as arguments of their own here: "offscreen" and "fusion" must be passed
        // over along with their options.
        QTest::newRow("Qt's own") << QStringList{"-platform", "offscreen", "-style", "fusion"} << RunDesktop << ""
                                  << false << kConnectMs << kStallMs;
        // The same options in their other spellings, with a second dash and with the value joined
        // on by an equals sign.
        QTest::newRow("Qt's own, two dashes") << QStringList{"--platform", "xcb", "--style=fusion"} << RunDesktop << ""
                                              << false << kConnectMs << kStallMs;
        // The guardian is a program of its own now: its old argument is the desktop's no more.
        QTest::newRow("the old guardian's") << QStringList{"--host-guardian", "12", "34"} << UnknownOption
                                            << "--host-guardian" << false << kConnectMs << kStallMs;
        // Neither a plain word nor a bare "--" counts as an unknown option.
        QTest::newRow("not an option") << QStringList{"letter.txt", "--"} << RunDesktop << "" << false << kConnectMs
                                       << kStallMs;
        QTest::newRow("help") << QStringList{"--help"} << Help << "" << false << kConnectMs << kStallMs;
        QTest::newRow("version after Qt's")
            << QStringList{"-platform", "offscreen", "--version"} << Version << "" << false << kConnectMs << kStallMs;
        QTest::newRow("give back") << QStringList{"--give-back"} << GiveBack << "" << false << kConnectMs << kStallMs;
        // "--helpme" begins with "--help", so this row fails if options are matched by their
        // beginning.
        QTest::newRow("unknown") << QStringList{"--helpme"} << UnknownOption << "--helpme" << false << kConnectMs
                                 << kStallMs;
        QTest::newRow("the first decides")
            << QStringList{"--help", "--bogus"} << Help << "" << false << kConnectMs << kStallMs;
        // The unknown option is reported as it was typed, with its "=1".
        QTest::newRow("the first decides, unknown")
            << QStringList{"--bogus=1", "--help"} << UnknownOption << "--bogus=1" << false << kConnectMs << kStallMs;
        QTest::newRow("services") << QStringList{"--services"} << RunDesktop << "" << true << kConnectMs << kStallMs;
        // What was read before the deciding argument is kept, so services is true although the
        // request is Version.
        QTest::newRow("services, then a question")
            << QStringList{"--services", "--version"} << Version << "" << true << kConnectMs << kStallMs;
        // Reading ends at the deciding argument: "--services" comes after "--bogus" and leaves the
        // flag false.
        QTest::newRow("services after an unknown")
            << QStringList{"--bogus", "--services"} << UnknownOption << "--bogus" << false << kConnectMs << kStallMs;
        QTest::newRow("a Qt name as a prefix")
            << QStringList{"--platforms"} << UnknownOption << "--platforms" << false << kConnectMs << kStallMs;
        // The first number is the connect limit and the second the stall limit, so 200,700 gives
        // connect 200 and stall 700.
        QTest::newRow("download limits") << QStringList{"--download-limits=200,700"} << RunDesktop << "" << false << 200
                                         << 700;
        QTest::newRow("download limits, then a question")
            << QStringList{"--download-limits=200,700", "--version"} << Version << "" << false << 200 << 700;
        // A malformed value is an option the desktop does not know.
        for (const char* malformed : {"--download-limits=junk", "--download-limits=200", "--download-limits=0,700",
                                      "--download-limits=200,-5", "--download-limits=200,700ms", "--download-limits"})
            QTest::newRow(malformed) << QStringList{malformed} << UnknownOption << malformed << false << kConnectMs
                                     << kStallMs;
    }

    // Builds an argument vector as main would receive it, then compares each field of the result
    // with the row.
    void readsTheRequest()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLineRequest, request);
        QFETCH(QString, unknownOption);
        QFETCH(bool, services);
        QFETCH(int, connectMs);
        QFETCH(int, stallMs);
        // The program's name takes the first place, as in a real argv, so the row "none" is read
        // with a count of 1.
        std::vector<std::string> texts{"brambleden"};
        for (const QString& argument : arguments)
            texts.push_back(argument.toStdString());
        // The pointers are taken only once texts is complete: a later push_back could move the
        // strings and leave earlier pointers dangling. No null pointer ends this vector, so the
        // count passed with it is the only bound.
        std::vector<const char*> argv;
        for (const std::string& text : texts)
            argv.push_back(text.c_str());
        const CommandLine line = readCommandLine(int(argv.size()), argv.data());
        QCOMPARE(line.request, request);
        QCOMPARE(QString::fromStdString(line.unknownOption), unknownOption);
        QCOMPARE(line.services, services);
        QCOMPARE(line.downloadLimits.connect.count(), connectMs);
        QCOMPARE(line.downloadLimits.stall.count(), stallMs);
        // No row changes the page size limit, so it must keep its default even when the two times
        // are given.
        QCOMPARE(line.downloadLimits.largestPage, kLargestStoredPage);
    }

    // A null pointer means the variable is unset. Only the exact text "1" selects the log-in
    // session; "11" guards against comparing just the first character.
    void theSessionVariable()
    {
        QCOMPARE(hostSessionOf(nullptr), HostSession::OverHost);
        QCOMPARE(hostSessionOf("1"), HostSession::LogIn);
        for (const char* other : {"", "0", "yes", "11"})
            QCOMPARE(hostSessionOf(other), HostSession::OverHost);
        // The services come with the log-in session, and elsewhere only when asked for.
        QVERIFY(offersServices({}, HostSession::LogIn));
        QVERIFY(!offersServices({}, HostSession::OverHost));
        QVERIFY(offersServices({.services = true}, HostSession::OverHost));
    }

    // Each program as a user runs it, with no display to connect to: a question
    // is answered without one, and leaves no file behind.
    void programsAnswer_data()
    {
        // The slot matches out as a pattern but compares err as plain text, so only out needs its
        // special characters escaped.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out"); // a pattern of the whole standard output
        QTest::addColumn<QString>("err"); // the whole standard error
        QTest::addColumn<bool>("logWritten");
        const QString desktop = QStringLiteral(BRAMBLEDEN_EXECUTABLE);
        const QString pagegrab = QStringLiteral(PAGEGRAB_EXECUTABLE);
        const QString version = QStringLiteral(BRAMBLEDEN_VERSION);
        // A dot does not match a line break by default, hence (.|\n)* for text running over
        // several lines.
        QTest::newRow("brambleden --help")
            << desktop << QStringList{"--help"} << 0
            << "Usage: brambleden \\[OPTION\\]\\.\\.\\.\n(.|\n)*--version(.|\n)*\\$XDG_CONFIG_HOME/brambleden/(.|\n)*"
            << "" << false;
        // Escaped, because a dot in the version would otherwise match any character.
        QTest::newRow("brambleden --version")
            << desktop << QStringList{"--version"} << 0 << "brambleden " + QRegularExpression::escape(version) + "\n"
            << "" << false;
        // A refusal goes to standard error with exit code 2, and standard output stays empty.
        QTest::newRow("brambleden --bogus") << desktop << QStringList{"--bogus"} << 2 << ""
                                            << "brambleden: unrecognized option '--bogus'\nTry 'brambleden --help'.\n"
                                            << false;
        QTest::newRow("pagegrab --help") << pagegrab << QStringList{"--help"} << 0
                                         << "Usage: pagegrab <host> <path>\n(.|\n)*"
                                         << "" << false;
        QTest::newRow("pagegrab --version")
            << pagegrab << QStringList{"--version"} << 0 << "pagegrab " + QRegularExpression::escape(version) + "\n"
            << "" << false;
        // With two arguments, "--help" is the host; a second one makes three.
        QTest::newRow("pagegrab --help with more")
            << pagegrab << QStringList{"--help", "/", "x"} << 1 << "\nUsage: <prog> <link> <path>\nExample: .*\n"
            << "" << true;
    }

    void programsAnswer()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(bool, logWritten);
        // A fresh folder for each row, so a log.html found there afterwards can only come from
        // this run. It is declared before the process and so outlives it.
        QTemporaryDir folder;
        QProcess process;
        process.setWorkingDirectory(folder.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too, since an inherited value such as offscreen would let a program
        // start its interface without a display and hide that it had tried to.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // False after 30 seconds, and also when the program could not be started.
        QVERIFY(process.waitForFinished(30'000));
        const QString said = QString::fromUtf8(process.readAllStandardOutput());
        // Anchoring makes the pattern cover the whole output; an empty pattern then accepts only
        // empty output, where unanchored it would match anything.
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(said).hasMatch(), qPrintable(said));
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), err);
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        QCOMPARE(QDir(folder.path()).exists("log.html"), logWritten);
    }
};

// Creates a QCoreApplication only, so the test itself also runs without a display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"

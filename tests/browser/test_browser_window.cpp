// The browser window on a whole desktop: the tab rules, "Go!" against a real HTTP
// server on the loopback address, the page's links and pictures as local files, the
// failure dialogs, the desktop going on during a download, and the enlarge table.
#include "tests/support/TestHelpers.h"
#include "LoopbackHttpServer.h"
#include "browser/BrowserLayout.h"
#include "browser/BrowserWindow.h"
#include "browser/FailureDialog.h"
#include "browser/PageFile.h"
#include "browser/PageMarkup.h"
#include "browser/PagePreparation.h"
#include "browser/PageView.h"
#include "base/core/Screen.h"
#include "base/widgets/Panel.h"
#include "base/widgets/Picture.h"
#include "shell/panels/BottomPanel.h"
#include "shell/panels/TaskbarButton.h"
#include "shell/panels/TopPanel.h"
#include "support/DesktopFixture.h"
#include "support/InstalledLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QFileInfo>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextBlock>
#include <QToolButton>
#include <QtTest>

using namespace browsertest;
using namespace std::chrono_literals;

using testsupport::fileContents;
using testsupport::writeFile;

namespace {
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

std::vector<int> shownTabs(const TabSet& tabs)
{
    std::vector<int> out;
    for (int k = 1; k <= TabSet::kTabCount; ++k)
        if (tabs.isShown(k))
            out.push_back(k);
    return out;
}

// Where the text `words` of a view's page stands, in the view's viewport.
QPoint placeOf(PageView* view, const QString& words)
{
    // A text that is not on the page gives a point outside the viewport.
    const QTextCursor found = view->document()->find(words);
    if (found.isNull())
        return {-1, -1};
    // The cursor goes one character into the match, because the caret at its very start stands on
    // the edge of a link and a click there could miss it.
    QTextCursor inside(view->document());
    inside.setPosition(found.selectionStart() + 1);
    return view->cursorRect(inside).center();
}

// A page of `bytes` letters x, one each 100 ms.
Reply slowPage(int bytes)
{
    // Keeps the trickling "x" and its pause, but gives the page a length and an end: slowPage(12)
    // takes at least 1.2 seconds and its body is twelve letters. That leaves a test time to act
    // while the download is under way.
    Reply slow = tricklingPage(100ms);
    slow.bytes = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bytes) + "\r\n\r\n";
    slow.flowBytes = bytes;
    return slow;
}

// Shows `html` in `view` and waits until the whole of it is there.
void showWhole(PageView& view, const QString& html)
{
    // The QTRY and QVERIFY macros return only from the function they stand in. After a failure
    // here the test is marked as failed, yet its caller goes on with the next line.
    view.showPage(html);
    QTRY_VERIFY_WITH_TIMEOUT(view.isComplete(), 10000);
}

// "Go!" with `address` in the field, and waits for the page or the failure.
void goAndWait(BrowserWindow& window, const QString& address)
{
    // Both spies are set up before the click, so that a signal which comes early is not missed.
    // There must be an active tab, since the optional is dereferenced without a check; tests with
    // no tab left click the button themselves.
    QSignalSpy finished(&window.downloader(*window.tabs().active()), &PageDownloader::finished);
    QSignalSpy opened(&window, &BrowserWindow::pageOpened);
    window.addressField()->setText(address);
    QTest::mouseClick(window.goButton(), Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    // The second argument of the signal is the result. Only a complete download is followed by a
    // page to wait for; after a failed one, waiting for pageOpened would run into the time-out.
    if (finished.at(0).at(1).value<DownloadResult>().complete())
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
}

// A desktop of its own for one test, with the browser window already shown. The desktop is
// declared before the reference into it, because members are initialized in the order of
// declaration.
struct Browser {
    DesktopFixture desktop;
    BrowserWindow& window = static_cast<BrowserWindow&>(desktop.window(WindowId::Browser));

    Browser() { window.show(); }

    void go(const QString& address) { goAndWait(window, address); }
    // Opens a local file in `tab` and waits until it is shown or has failed.
    void open(int tab, const QString& fileName)
    {
        // The signal is awaited for a failure as well as for a page: the tests that open a missing
        // file or a folder also count on exactly one.
        QSignalSpy opened(&window, &BrowserWindow::pageOpened);
        window.openPage(tab, fileName);
        QTRY_COMPARE(opened.size(), 1);
    }
    QString path(const QString& relative) const { return desktop.folder.path(relative); }
    QString shown(int tab) const { return window.view(tab)->toPlainText(); }
};
} // namespace

// The server lives as long as the test object, so its routes and recorded requests pile up from
// one test to the next. Tests that count requests therefore compare with the number taken
// beforehand, and a route set again replaces the earlier one. The desktop, in contrast, is made
// anew inside the tests that need it.
class BrowserWindowTest : public QObject {
    Q_OBJECT

    LoopbackHttpServer server_;
    // The failure dialogs reported since the current test, or data row, began.
    QList<FailureDialog> dialogs_;

private slots:
    void initTestCase()
    {
        // The sink is set once and captures this object; the dialogs it is given are compared by
        // caption and text in the tests below.
        setFailureDialogSink([this](const FailureDialog& d) { dialogs_.append(d); });
    }
    // Qt Test calls this before each test function and each of its data rows, so a dialog of one
    // test is not counted in the next.
    void init() { dialogs_.clear(); }

    void tabRules()
    {
        TabSet tabs;
        QCOMPARE(shownTabs(tabs), std::vector<int>{1});
        QCOMPARE(tabs.active(), 1);
        // The result is the number of the tab that has just come into view, or nothing when none
        // is left to reveal.
        QCOMPARE(tabs.revealNext(), 2);
        QCOMPARE(tabs.active(), 1); // revealing does not switch
        tabs.activate(2);
        QCOMPARE(tabs.closeActive(), 2); // tab 1 is left of it, nothing right
        QCOMPARE(tabs.active(), 1);
        QCOMPARE(tabs.revealNext(), 3); // a closed tab never comes back
        QCOMPARE(shownTabs(tabs), (std::vector<int>{1, 3}));
        tabs.activate(2); // hidden: ignored
        QCOMPARE(tabs.active(), 1);
        QCOMPARE(tabs.closeActive(), 1); // the next one to the right takes over
        QCOMPARE(tabs.active(), 3);
        QCOMPARE(tabs.closeActive(), 3);
        QCOMPARE(tabs.active(), std::nullopt);
        QCOMPARE(tabs.closeActive(), std::nullopt); // nothing left to close
        QCOMPARE(tabs.revealNext(), 4);             // and the revealed one is active
        QCOMPARE(tabs.active(), 4);
        // Tab 4 is shown already, so seven more reveals reach tab 11, the last.
        for (int k = 5; k <= 11; ++k)
            QCOMPARE(tabs.revealNext(), k);
        // This counts reveals, not the tabs in view: tabs 2 to 11 make ten, although 2 and 3 have
        // been closed since. The first tab is shown from the start and does not count.
        QCOMPARE(tabs.revealed(), 10);
        QCOMPARE(tabs.revealNext(), std::nullopt); // eleven: nothing more
        QCOMPARE(tabs.revealed(), 10);
        // The same file has two spellings: the bare name it is stored under, and the path with
        // "./" that it is loaded by and that the failure dialog repeats.
        QCOMPARE(TabSet::fileName(6), QString("prova6.html"));
        QCOMPARE(TabSet::loadPath(11), QString("./prova11.html"));
        QVERIFY(TabSet::caption(11).endsWith("11"));
    }

    // Ctrl+Tab's rule: the next shown tab round the ends, skipping the hidden ones.
    void theTabBesideTheActiveOne()
    {
        TabSet tabs;
        // With a single tab shown, going round in either direction comes back to it.
        QCOMPARE(tabs.besideActive(1), 1); // alone
        QCOMPARE(tabs.besideActive(-1), 1);
        for (int k = 2; k <= 5; ++k)
            tabs.revealNext();
        tabs.activate(2);
        tabs.closeActive();
        // Tab 4 has shown neighbours on both sides, 3 and 5. The right one takes over, as the next
        // check proves; the left one is taken only when there is none on the right.
        tabs.activate(4);
        tabs.closeActive(); // shown: 1, 3, 5; active: 5
        QCOMPARE(tabs.active(), 5);
        // From 5 the way forward goes round the end to 1, and the way back skips the closed 4 and
        // lands on 3.
        QCOMPARE(tabs.besideActive(1), 1);
        QCOMPARE(tabs.besideActive(-1), 3);
        tabs.activate(1);
        QCOMPARE(tabs.besideActive(1), 3);
        QCOMPARE(tabs.besideActive(-1), 5);
        // Closing the active tab makes another one active as long as one is shown, so this loop
        // ends with no tab at all.
        while (tabs.active())
            tabs.closeActive();
        QCOMPARE(tabs.besideActive(1), std::nullopt);
    }

    // Enter in the address is Go!; Ctrl+Tab and Ctrl+Shift+Tab go round the shown
    // tabs from the address and from a page; Escape closes the window once nothing
    // is on its way and no text is being edited.
    void theKeyboardDrivesTheBrowser()
    {
        Browser b;
        server_.route("/typed", page("<p>typed address</p>"));
        QSignalSpy opened(&b.window, &BrowserWindow::pageOpened);
        b.window.addressField()->setText(qs(server_.url("/typed")));
        QTest::keyClick(b.window.addressField(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
        QCOMPARE(b.shown(1), QString("typed address"));

        // Two clicks reveal tabs 2 and 3 but leave tab 1 active, so the first Ctrl+Tab below goes
        // from 1 to 2.
        QTest::mouseClick(b.window.newTabButton(), Qt::LeftButton);
        QTest::mouseClick(b.window.newTabButton(), Qt::LeftButton);
        // The key is sent to the address field first and to the pages afterwards, because each of
        // these widgets could take Tab for itself.
        QTest::keyClick(b.window.addressField(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(b.window.tabs().active(), 2);
        QVERIFY(b.window.view(2)->isVisible());
        QTest::keyClick(b.window.view(2), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(b.window.tabs().active(), 3);
        // The step after the last shown tab leads round to the first.
        QTest::keyClick(b.window.view(3), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(b.window.tabs().active(), 1);
        // Qt reports Tab with Shift as Key_Backtab, so the test sends that key together with both
        // modifiers. From tab 1 it goes round to tab 3.
        QTest::keyClick(b.window.addressField(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(b.window.tabs().active(), 3);
        // The bar counts from 0 and the tabs from 1: tab 3 is index 2.
        QCOMPARE(b.window.tabBar()->currentIndex(), 2);

        // With the focus in the address field Escape leaves the window open; from the page, a few
        // lines on, the same key closes it.
        b.window.addressField()->setFocus();
        QTest::keyClick(b.window.addressField(), Qt::Key_Escape);
        QVERIFY(b.window.isVisible());
        b.window.view(3)->setFocus();
        QTest::keyClick(b.window.view(3), Qt::Key_Escape);
        QVERIFY(!b.window.isVisible());
    }

    // A screen reader reads a tab's page as a document named by its tab.
    void aPageIsADocumentToAssistiveTools()
    {
        Browser b;
        writeFile(b.path("page.html"), "<h1>Title</h1><p>Some <b>words</b></p>");
        b.open(1, b.path("page.html"));
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(b.window.view(1));
        QCOMPARE(page->role(), QAccessible::Document);
        QCOMPARE(page->text(QAccessible::Name), TabSet::caption(1));
        QAccessibleTextInterface* text = page->textInterface();
        QVERIFY(text);
        // The heading and the paragraph are joined by one line break, which counts as a character.
        // "Title" takes 0 to 4, the break 5, "Some" 6 to 9, the space 10 and "words" 11 to 15; the
        // offsets below rest on this.
        QCOMPARE(text->text(0, text->characterCount()), QString("Title\nSome words"));
        int start = 0, end = 0;
        QCOMPARE(text->textAtOffset(7, QAccessible::WordBoundary, &start, &end), QString("Some"));
        // The end is exclusive: 6 to 10 selects the four letters of "Some". The selection made
        // through the accessible interface must also be the view's own.
        text->setSelection(0, 6, 10);
        QCOMPARE(b.window.view(1)->textCursor().selectedText(), QString("Some"));
        QCOMPARE(text->selectionCount(), 1);
        // There and back: the middle of the rectangle of character 12, the "o" of "words", must
        // lead to offset 12 again.
        QCOMPARE(text->offsetAtPoint(text->characterRect(12).center()), 12);
    }

    void theTabBarFollowsTheButtons()
    {
        Browser b;
        QTabBar* bar = b.window.tabBar();
        // The bar holds all eleven tabs from the start and the ones not in use are merely
        // invisible, so tab k stays at index k - 1 whatever is opened or closed.
        QCOMPARE(bar->count(), 11);
        QCOMPARE(bar->tabText(10), TabSet::caption(11));
        QCOMPARE(b.window.addressField()->text(), QString(BrowserWindow::kHomeAddress));
        QVERIFY(bar->isTabVisible(0) && !bar->isTabVisible(1));
        QTest::mouseClick(b.window.newTabButton(), Qt::LeftButton);
        QVERIFY(bar->isTabVisible(1));
        QVERIFY(bar->tabRect(1).left() >= bar->tabRect(0).right()); // and has its place on the bar
        // The first tab stays the active one, on the bar, in the rules and in the page shown.
        QCOMPARE(bar->currentIndex(), 0);
        QCOMPARE(b.window.tabs().active(), 1);
        QVERIFY(b.window.view(1)->isVisible() && !b.window.view(2)->isVisible());
        // A change of the current index is what a click on the bar brings about; the rules must
        // follow it.
        bar->setCurrentIndex(1); // the user picks tab 2
        QCOMPARE(b.window.tabs().active(), 2);
        QTest::mouseClick(b.window.closeTabButton(), Qt::LeftButton);
        QVERIFY(!bar->isTabVisible(1));
        QCOMPARE(b.window.tabs().active(), 1);
        // Tab 2 has been closed and does not come back, so the button reveals tab 3.
        QTest::mouseClick(b.window.newTabButton(), Qt::LeftButton);
        QVERIFY(bar->isTabVisible(2) && !bar->isTabVisible(1));
        // A hidden tab takes up no room on the bar.
        QVERIFY(bar->tabRect(2).isValid() && bar->tabRect(1).isEmpty());
        // Eight tabs, 4 to 11, are still to come; the four clicks beyond them must change nothing.
        for (int i = 0; i < 12; ++i)
            QTest::mouseClick(b.window.newTabButton(), Qt::LeftButton);
        for (int k = 3; k <= 11; ++k)
            QVERIFY(bar->isTabVisible(k - 1));
        // Every tab closed: "Go!" has no tab to fill and does nothing.
        while (b.window.tabs().active())
            QTest::mouseClick(b.window.closeTabButton(), Qt::LeftButton);
        // Clicked directly and not through go(), which needs an active tab and would wait for a
        // download that never starts.
        QTest::mouseClick(b.window.goButton(), Qt::LeftButton);
        for (int k = 1; k <= 11; ++k)
            QVERIFY(!b.window.isDownloading(k));
    }

    void goOnATabWritesAndShowsThatTabsFileOnly_data()
    {
        // One tab just past the first ones and one further on, so that a file name or view fixed
        // to tab 1 would show up.
        QTest::addColumn<int>("tab");
        QTest::newRow("tab 3") << 3;
        QTest::newRow("the sixth tab") << 6;
    }
    void goOnATabWritesAndShowsThatTabsFileOnly()
    {
        QFETCH(int, tab);
        Browser b;
        // Revealing does not switch tabs, so the wanted one is picked on the bar afterwards. Tab 3
        // needs two reveals, tab 6 five.
        for (int k = 2; k <= tab; ++k)
            b.window.revealTab();
        b.window.tabBar()->setCurrentIndex(tab - 1);
        const std::string body = "<html><body><p>Page for tab " + std::to_string(tab) + "</p></body></html>";
        server_.route("/tab", page(body));
        b.go(qs(server_.url("/tab")));
        QCOMPARE(fileContents(b.path(TabSet::fileName(tab))), QByteArray::fromStdString(body));
        QCOMPARE(b.shown(tab), QString("Page for tab %1").arg(tab));
        // The other ten tabs must have neither a file in the folder nor any text in their view.
        for (int k = 1; k <= 11; ++k) {
            if (k == tab)
                continue;
            QVERIFY(!QFile::exists(b.path(TabSet::fileName(k))));
            QVERIFY(b.shown(k).isEmpty());
        }
        QVERIFY(dialogs_.isEmpty());
    }

    void linksOpenTheirTargetAsALocalFile()
    {
        Browser b;
        // The local link has a file to open. The web link names the same page on the server, so a
        // wrongly fetched page would leave a request behind.
        writeFile(b.path("other.html"), "<html><body>The other page</body></html>");
        const std::string web = server_.url("/other.html");
        server_.route("/links", page("<html><body><p>Some words first.</p>"
                                     "<p><a href=\"other.html\">local link</a></p>"
                                     "<p><a href=\"" +
                                     web + "\">web link</a></p></body></html>"));
        b.go(qs(server_.url("/links")));
        PageView* view = b.window.view(1);
        const QString page = b.shown(1);
        // Taken after the page itself was fetched, so that a later difference can only come from a
        // click on a link.
        const auto requestsBefore = server_.requests().size();

        QSignalSpy opened(&b.window, &BrowserWindow::pageOpened);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, placeOf(view, "words first"));
        // That nothing happens cannot be waited for as a signal, so the test allows some time and
        // then looks.
        QTest::qWait(200);
        QVERIFY(opened.isEmpty()); // outside any link: nothing
        QCOMPARE(b.shown(1), page);
        QVERIFY(dialogs_.isEmpty());

        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, placeOf(view, "web link"));
        // The signal comes for the failed opening too; the dialog and the unchanged text tell that
        // it failed.
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(dialogs_.size(), 1);
        QCOMPARE(dialogs_[0].caption, QString("Unable to open HTML file"));
        // The address is taken as a file name just as it stands in the link, and "\r" parts the
        // two lines of the message.
        QCOMPARE(dialogs_[0].text, "HTML File: " + qs(web) + "\rError: Unable to open file \"" + qs(web) + "\"");
        QCOMPARE(b.shown(1), page);
        QCOMPARE(server_.requests().size(), requestsBefore); // nothing fetched

        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, placeOf(view, "local link"));
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(b.shown(1), QString("The other page"));
    }

    void picturesComeFromLocalFilesOnly()
    {
        Browser b;
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        QVERIFY(picture.save(b.path("pic.png")));
        writeFile(b.path("not-a-picture.png"), "plain text");
        // The address exists on the server, so that a request for it would be answered and
        // recorded. The last loop of the test looks for such a request.
        server_.route("/pic.png", {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", Reply::Ending::Close});
        const std::string web = server_.url("/pic.png");
        // Four kinds of source in one page: a local picture, a web address, a file that does not
        // exist and a file that holds plain text.
        server_.route("/pictures", page("<html><body><img src=\"pic.png\"><img src=\"" + web +
                                        "\"><img src=\"missing.png\"><img src=\"not-a-picture.png\"></body></html>"));
        b.go(qs(server_.url("/pictures")));
        QTextDocument* doc = b.window.view(1)->document();
        // Asks the document as the layout does, by the source written in the page. A relative name
        // is found beside the stored page.
        const QImage loaded = doc->resource(QTextDocument::ImageResource, QUrl("pic.png")).value<QImage>();
        QCOMPARE(loaded.size(), QSize(40, 30));
        QCOMPARE(loaded.pixelColor(5, 5), QColor(Qt::magenta));
        for (const QString& none : {qs(web), QString("missing.png"), QString("not-a-picture.png")}) {
            // Sources that give no picture get a single transparent pixel in its place.
            const QImage nothing = doc->resource(QTextDocument::ImageResource, QUrl(none)).value<QImage>();
            QVERIFY2(nothing.size() == QSize(1, 1) && nothing.pixelColor(0, 0).alpha() == 0, qPrintable(none));
        }
        // The list covers the earlier tests as well, which does no harm: "GET /pictures" does not
        // contain "GET /pic.png".
        for (const std::string& head : server_.requests())
            QVERIFY(head.find("GET /pic.png") == std::string::npos);
        QVERIFY(PageDocument::localPicture(b.path("Users")).isNull()); // a folder
    }

    void pagesAreDecodedByTheirDeclaredCharset_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The expected text is written as UTF-8 bytes, while the page's bytes are in the charset
        // of the row. A lone 0xe9 is the accented e in Latin-1 but not valid UTF-8, so the
        // declaration must be heeded there.
        QTest::newRow("none: UTF-8") << QByteArray("<p>caf\xc3\xa9</p>") << QString::fromUtf8("caf\xc3\xa9");
        QTest::newRow("latin-1") << QByteArray("<meta charset=\"iso-8859-1\"><p>caf\xe9</p>")
                                 << QString::fromUtf8("caf\xc3\xa9");
        // Byte 0x80 is the euro sign in windows-1252 and a control character in Latin-1, so this
        // row tells the two apart. It also uses the older, longer form of the declaration.
        QTest::newRow("windows-1252")
            << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\x80")
            << QString::fromUtf8("\xe2\x82\xac");
        QTest::newRow("unknown: UTF-8") << QByteArray("<meta charset=\"no-such\"><p>caf\xc3\xa9</p>")
                                        << QString::fromUtf8("caf\xc3\xa9");
    }
    void pagesAreDecodedByTheirDeclaredCharset()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        PageView view;
        // decodePage() turns the stored bytes into text, and the view is handed only the result.
        showWhole(view, decodePage(bytes));
        QCOMPARE(view.toPlainText().trimmed(), text);
    }

    // The fixed-width text is laid out in a typeface whose characters are all as
    // wide, whichever fonts the machine has.
    void pagesUseTheirTypefaces()
    {
        PageView view;
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        showWhole(view, "<p>plain</p><pre>fixed</pre>");
        QCOMPARE(view.document()->defaultFont().pointSize(), 12);
        // Asking for the size makes the layout work through the document; without laid-out lines
        // the block would have no glyph runs to look at.
        view.document()->documentLayout()->documentSize(); // laid out by now
        const QTextBlock fixed = view.document()->find("fixed").block();
        // The glyph runs hold the fonts really used after substitution. The character format would
        // only repeat what was asked for.
        const QList<QGlyphRun> runs = fixed.layout()->lineAt(0).glyphRuns();
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun& run : runs) {
            const QRawFont font = run.rawFont();
            // Characters that differ widely in a proportional face: the narrow "i" and ".", the
            // broad "M" and "W". Equal advances for the four mean a fixed-width face.
            const QList<QPointF> advances = font.advancesForGlyphIndexes(font.glyphIndexesForString("iM.W"));
            QCOMPARE(advances.size(), 4);
            for (const QPointF& advance : advances)
                QVERIFY2(advance.x() == advances[0].x(), qPrintable(font.familyName()));
        }
        QTextCursor plain = view.document()->find("plain");
        QCOMPARE(QFontInfo(plain.charFormat().font()).pointSize(), 12);
    }

    // A long page: its beginning at once, the whole of it once laid out off the
    // interface thread, with the same typefaces and picture rule; a page shown
    // meanwhile is not overtaken by it.
    void aLongPageShowsItsBeginningAtOnceAndTheRestSoonAfter()
    {
        PageView view;
        QString html = "<p>first words</p><img src=\"missing.png\">";
        // Three times the part shown at once, so that the closing link lies well outside it and
        // its absence proves that only the beginning is there.
        while (html.size() < 3 * PageView::kQuickPartChars)
            html += "<p>filler text of the long page</p>";
        html += "<p><a href=\"end.html\">the end</a></p>";
        // Both spies must exist before showPage(), as the first signal may come soon after it.
        QSignalSpy started(&view, &PageView::pageStarted);
        QSignalSpy complete(&view, &PageView::pageComplete);
        view.showPage(html);
        QVERIFY(started.wait(10000));
        QVERIFY(view.toPlainText().startsWith("first words"));
        QVERIFY(!view.toPlainText().contains("the end"));
        // The rest reaches the view through the event loop, which does not run between the first
        // signal and this line, so the state in between can be checked.
        QVERIFY(!view.isComplete());
        QVERIFY(complete.wait(10000));
        QVERIFY(view.toPlainText().endsWith("the end"));
        // Font, document class and picture rule are looked at again on the finished page, because
        // the part laid out off the interface thread has to follow them too.
        QCOMPARE(view.document()->defaultFont().pointSize(), 12);
        QVERIFY(qobject_cast<PageDocument*>(view.document()));
        QCOMPARE(view.document()->resource(QTextDocument::ImageResource, QUrl("missing.png")).value<QImage>().size(),
                 QSize(1, 1));

        // The second call follows before any event is handled, so the work on the long page is
        // still open when the short one replaces it.
        view.showPage(html);
        view.showPage("<p>short</p>");
        QTRY_VERIFY(view.isComplete());
        // Gives a late result of the long page the chance to arrive; the text must still be the
        // short one.
        QCoreApplication::processEvents();
        QCOMPARE(view.toPlainText(), QString("short"));
    }

    // Markup past the bounds the layout can take quickly is left out, its text
    // kept; a long table goes on as tables of its own; ordinary markup passes.
    void markupPastTheBoundsIsLeftOutButItsTextStays_data()
    {
        using namespace pagemarkup;
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("mostTags");
        // Two full tables' worth of rows and 50 more: cut at kRowsPerTable this makes three
        // tables, the last with 50 rows, hence the 3 in the row below. The cells are left unclosed
        // on purpose, as HTML allows.
        QString rows = "<table border=1>";
        for (int row = 0; row < 2 * kRowsPerTable + 50; ++row)
            rows += QString("<tr><td>row%1").arg(row);
        QTest::newRow("nested <div>") << QString("<div>").repeated(1000) + "deep inside"
                                      << "<div>" << kDeepestNesting;
        QTest::newRow("<b> never closed") << QString("<b>").repeated(1000) + "deep inside"
                                          << "<b>" << kDeepestNesting;
        // The tag is given without its closing bracket, so that it is counted whatever attributes
        // follow.
        QTest::newRow("nested tables") << QString("<table><tr><td>").repeated(50) + "deep inside"
                                       << "<table" << kDeepestTables;
        QTest::newRow("a long table") << rows + "<td>deep inside</table>"
                                      << "<table border=1>" << 3;
    }
    void markupPastTheBoundsIsLeftOutButItsTextStays()
    {
        QFETCH(QString, html);
        QFETCH(QString, tag);
        QFETCH(int, mostTags);
        const std::atomic<bool> wanted{false};
        const QString bounded = pagemarkup::boundMarkup(html, wanted);
        // Counts opening tags only, since "</div>" does not contain "<div>". The bound is an upper
        // limit; fewer tags pass as well.
        QVERIFY2(bounded.count(tag) <= mostTags, qPrintable(QString::number(bounded.count(tag))));
        QTextDocument parsed;
        parsed.setHtml(bounded);
        QVERIFY(parsed.toPlainText().contains("deep inside"));
        // Only the long table has numbered rows. Each row's text holds "row" once, so the count
        // shows that none was lost or doubled where the table was cut.
        if (html.contains("row0"))
            QCOMPARE(parsed.toPlainText().count("row"), 2 * pagemarkup::kRowsPerTable + 50);

        // Tags left open as HTML allows, a tag inside a script's string and one inside a comment.
        // None of these may be taken for nesting, so the markup has to come back unchanged,
        // character for character.
        const QString ordinary = "<html><body><p>one<p>two<ul><li>a<li>b</ul><table><tr><td>1<td>2<tr><td>3"
                                 "</table><script>if (a < b) x = '<div>';</script><!-- <b> --></body></html>";
        QCOMPARE(pagemarkup::boundMarkup(ordinary, wanted), ordinary);
    }

    // Made ready for the view, a page has no block longer than the view lays out
    // in a moment, and its pictures decoded at the size they are shown, at most
    // the largest side; the whole text stays.
    void aPreparedPageHasShortBlocksAndPicturesAtTheSizeShown()
    {
        const QTemporaryDir folder;
        QImage big(3000, 2000, QImage::Format_RGB32);
        big.fill(Qt::magenta);
        QVERIFY(big.save(folder.filePath("big.png")));
        const QString picture = folder.filePath("big.png");
        // One paragraph and one list item longer than a block may be, then the same picture twice:
        // once 300 wide, once without a size.
        const QString html = "<p>" + QString(200'000, 'x') + "</p><ul><li>" + QString(5000, 'y') + "</ul><img src=\"" +
                             picture + "\" width=\"300\"><img src=\"" + picture + "\">";
        // A flag that stays false lets the work run to its end; the last lines of the test pass
        // one that is true.
        const std::atomic<bool> wanted{false};
        const auto page = preparePage(html, {QFont(), QString()}, wanted);
        QVERIFY(page.has_value());
        QTextDocument shown;
        QTextCursor end(&shown);
        // Puts the parts together, each in a block of its own. The first needs no new block,
        // because an empty document already has one.
        for (const QString& part : page->parts) { // as the view takes them
            end.movePosition(QTextCursor::End);
            if (!shown.isEmpty())
                end.insertBlock();
            end.insertHtml(part);
        }
        // The length of a block includes its closing separator, hence the 1 added to the limit.
        for (QTextBlock block = shown.begin(); block.isValid(); block = block.next())
            QVERIFY2(block.length() <= pageparts::kLongestBlockChars + 1, qPrintable(QString::number(block.length())));
        // Cutting the long runs into blocks must neither drop nor repeat a letter.
        QCOMPARE(shown.toPlainText().count('x'), 200'000);
        QCOMPARE(shown.toPlainText().count('y'), 5000);
        QCOMPARE(page->pictures.size(), 1); // one picture, decoded once
        // The height follows from the picture's proportions: 300 * 2000 / 3000 = 200. Both tags
        // share this one decoded copy.
        QCOMPARE(page->pictures[0].second.size(), QSize(300, 200));
        // The tag without a size gets the file's own one written into it, so that it keeps its
        // place of 3000 by 2000 although the decoded copy is smaller.
        QVERIFY(page->parts.join("").contains("width=\"3000\" height=\"2000\""));
        // Work that has been given up yields nothing at all, not a page in part.
        const std::atomic<bool> givenUp{true};
        QVERIFY(!preparePage(html, {QFont(), QString()}, givenUp).has_value());
    }

    void aPageThatCannotBeReadLeavesTheTabAsItWas()
    {
        Browser b;
        b.open(1, "./prova1.html"); // never downloaded
        QCOMPARE(dialogs_.size(), 1);
        QCOMPARE(dialogs_[0].caption, QString("Unable to open HTML file"));
        QCOMPARE(dialogs_[0].text, QString("HTML File: ./prova1.html\rError: Unable to open file \"./prova1.html\""));
        writeFile(b.path("here.html"), "<p>here</p>");
        // A bare name is looked up in the desktop's folder, where the line before has written the
        // file.
        b.open(1, "here.html");
        b.open(1, "Users"); // a folder
        // One dialog for the missing file and one for the folder; the page that opened between
        // them added none. Its text stays in the tab after the second failure.
        QCOMPARE(dialogs_.size(), 2);
        QCOMPARE(b.shown(1), QString("here"));
    }

    // The transfer runs on a worker: the clock goes on, the pointer is busy, and a
    // failure names the address and keeps the previous page.
    void theDesktopGoesOnWhileAPageIsOnItsWay()
    {
        Browser b;
        // A page is fetched first, so that there is a file and a text the failure could spoil.
        server_.route("/first", page("<p>first page</p>"));
        b.go(qs(server_.url("/first")));
        server_.route("/silent", silence());
        const QString silent = qs(server_.url("/silent"));
        // Limits short enough for a test. The server accepts at once and then keeps silent, so the
        // stall limit is the one that ends the download, and the dialog names it as 2.5 seconds.
        b.desktop.session().downloadLimits() = {.connect = 1000ms, .stall = 2500ms};
        const auto requestsBefore = server_.requests().size();
        QSignalSpy finished(&b.window.downloader(1), &PageDownloader::finished);
        b.window.addressField()->setText(silent);
        QTest::mouseClick(b.window.goButton(), Qt::LeftButton);
        // Checked without waiting: the download counts as running as soon as the click returns,
        // and the pointer changes with it.
        QVERIFY(b.window.isDownloading(1));
        QCOMPARE(b.window.cursor().shape(), Qt::BusyCursor);
        QLabel* clock = b.desktop.topPanel().clock();
        const QString before = clock->text();
        // The clock has to move on within 2 seconds, before the stall limit of 2.5 is reached. The
        // download is therefore still on its way in the next check.
        QTRY_VERIFY_WITH_TIMEOUT(clock->text() != before, 2000);
        QVERIFY(b.window.isDownloading(1));
        QVERIFY(finished.wait(5000));
        // Exactly one request: the failed download is not tried again.
        QCOMPARE(server_.requests().size(), requestsBefore + 1);
        QCOMPARE(dialogs_.size(), 1);
        QCOMPARE(dialogs_[0].caption, QString("Unable to open address"));
        QCOMPARE(dialogs_[0].text, "Address: " + silent + "\rError: No answer for 2.5 seconds");
        QCOMPARE(fileContents(b.path("prova1.html")), QByteArray("<p>first page</p>"));
        QCOMPARE(b.shown(1), QString("first page"));
        QCOMPARE(b.window.cursor().shape(), Qt::ArrowCursor);
    }

    // Each tab downloads on its own: "Go!" on another tab works while the first
    // tab's page is still coming, and a page that ends while another tab is picked
    // goes to its own tab only, leaving the picked tab active and shown.
    void eachTabDownloadsOnItsOwn()
    {
        Browser b;
        // Twelve letters take at least 1.2 seconds, time enough for the quick page to come and be
        // shown on the other tab.
        server_.route("/slow", slowPage(12));
        server_.route("/quick", page("<p>quick page</p>"));
        QSignalSpy first(&b.window.downloader(1), &PageDownloader::finished);
        b.window.addressField()->setText(qs(server_.url("/slow")));
        QTest::mouseClick(b.window.goButton(), Qt::LeftButton);
        QCOMPARE(b.window.goButton()->text(), QString("Stop"));
        b.window.revealTab();
        b.window.tabBar()->setCurrentIndex(1);
        // The button and the pointer speak for the active tab only. Tab 1 is still downloading,
        // but tab 2 is idle, so "Go!" and the plain arrow are back.
        QCOMPARE(b.window.goButton()->text(), QString("Go!"));
        QCOMPARE(b.window.cursor().shape(), Qt::ArrowCursor);
        b.go(qs(server_.url("/quick")));
        QCOMPARE(b.shown(2), QString("quick page"));
        // Must hold for the wait below: a spy's wait() returns only on a new signal, so a slow
        // page that had already ended would let it time out.
        QVERIFY(b.window.isDownloading(1));

        // Made after the quick page was opened, so the single signal it counts belongs to the slow
        // page of tab 1.
        QSignalSpy opened(&b.window, &BrowserWindow::pageOpened);
        QVERIFY(first.wait(10000));
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(b.shown(1), QString(12, 'x'));
        QCOMPARE(b.shown(2), QString("quick page"));
        QCOMPARE(b.window.tabs().active(), 2);
        QCOMPARE(b.window.tabBar()->currentIndex(), 1);
        QVERIFY(b.window.view(2)->isVisible() && !b.window.view(1)->isVisible());
        QVERIFY(dialogs_.isEmpty());
    }

    // The active tab's download ends at "Stop" (the button's other state), at
    // Escape, and when the window is closed; the tab keeps its page and no dialog comes.
    void aDownloadCanBeStopped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Stop") << "Stop";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("the close button") << "close";
        QTest::newRow("Alt+F4") << "Alt+F4";
    }
    void aDownloadCanBeStopped()
    {
        QFETCH(QString, how);
        Browser b;
        server_.route("/first", page("<p>first page</p>"));
        b.go(qs(server_.url("/first")));
        // This reply has no end of its own, so whatever ends the download is the action under
        // test.
        server_.route("/crawls", tricklingPage(100ms));
        QSignalSpy finished(&b.window.downloader(1), &PageDownloader::finished);
        b.window.addressField()->setText(qs(server_.url("/crawls")));
        QTest::mouseClick(b.window.goButton(), Qt::LeftButton);
        // Waits until the server is really sending; stopping before that would test only a
        // connection being made.
        QTRY_COMPARE(server_.flowing(), 1);
        QCOMPARE(b.window.goButton()->text(), QString("Stop"));
        if (how == "Stop")
            QTest::mouseClick(b.window.goButton(), Qt::LeftButton);
        else if (how == "Escape")
            QTest::keyClick(b.window.addressField(), Qt::Key_Escape);
        else if (how == "close")
            b.window.pieces().closeButton->press();
        else
            QTest::keyClick(b.window.addressField(), Qt::Key_F4, Qt::AltModifier);
        // Checked at once, with no waiting: the window's side of the download ends within the
        // click or key press itself.
        QVERIFY(!b.window.isDownloading(1));
        QCOMPARE(b.window.goButton()->text(), QString("Go!"));
        QCOMPARE(b.window.cursor().shape(), Qt::ArrowCursor);
        // The server learns of it only when it next tries to send, so this needs a retry.
        QTRY_COMPARE(server_.flowing(), 0);
        // Leaves a little time for a stray signal or dialog. A stopped download reports no finish,
        // which sets it apart from one that failed.
        QTest::qWait(100);
        QVERIFY(finished.isEmpty());
        QVERIFY(dialogs_.isEmpty());
        QCOMPARE(fileContents(b.path("prova1.html")), QByteArray("<p>first page</p>"));
        QCOMPARE(b.shown(1), QString("first page"));
    }

    // A minimized browser keeps its download going; the page comes into its tab,
    // which shows it when the window is brought back.
    void aMinimizedBrowserKeepsItsDownload()
    {
        Browser b;
        // Eight letters take at least 0.8 seconds, so the window can be minimized while they are
        // still coming.
        server_.route("/slow", slowPage(8));
        QSignalSpy opened(&b.window, &BrowserWindow::pageOpened);
        b.window.addressField()->setText(qs(server_.url("/slow")));
        QTest::mouseClick(b.window.goButton(), Qt::LeftButton);
        b.window.minimize();
        QTRY_VERIFY(!b.window.isVisible());
        QVERIFY(b.window.isDownloading(1));
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
        QCOMPARE(b.shown(1), QString(8, 'x'));
        QCOMPARE(fileContents(b.path("prova1.html")), QByteArray(8, 'x'));
        // The page that has arrived must not bring the window back; only the taskbar button does
        // that.
        QVERIFY(!b.window.isVisible());
        QTest::mouseClick(b.desktop.bottomPanel().taskbarButton(WindowId::Browser), Qt::LeftButton);
        QTRY_VERIFY(b.window.view(1)->isVisible());
        QCOMPARE(b.window.goButton()->text(), QString("Go!"));
        QVERIFY(dialogs_.isEmpty());
    }

    // A page longer than the view is given shows its beginning under a line that
    // says so; the file keeps the whole of it.
    void aLongPageIsShownInPart()
    {
        Browser b;
        // Three times the part shown. The message checked below gives 6.0 MiB for the whole and
        // 2.0 MiB for the part, which makes kMostShownPageBytes 2 MiB.
        server_.route("/long", hugePage(3 * kMostShownPageBytes));
        b.go(qs(server_.url("/long")));
        QCOMPARE(QFileInfo(b.path("prova1.html")).size(), 3 * kMostShownPageBytes);
        QTRY_VERIFY_WITH_TIMEOUT(b.window.view(1)->isComplete(), 30000);
        const QString shown = b.shown(1);
        QVERIFY2(shown.startsWith("This page is 6.0 MiB long: only its first 2.0 MiB are shown.\nA paragraph"),
                 qPrintable(shown.left(100)));
        // The text is shorter than the markup it comes from: a paragraph of 53 bytes leaves 45
        // characters and a line break, about 87 percent. So the text must lie between half of the
        // part shown and the whole of it.
        QVERIFY2(shown.size() > kMostShownPageBytes / 2 && shown.size() < kMostShownPageBytes,
                 qPrintable(QString::number(shown.size())));
        QVERIFY(dialogs_.isEmpty());
    }

    void aFileThatCannotBeWrittenEndsGoWithTheErrorBox()
    {
        Browser b;
        // A folder with the name of the tab's file makes creating that file fail, whatever rights
        // the user has.
        QVERIFY(QDir(b.path(".")).mkdir("prova1.html"));
        server_.route("/page", page("<p>x</p>"));
        b.go(qs(server_.url("/page")));
        // This failure goes to the desktop's error box and not to the browser's failure dialog,
        // and it names the bare file.
        QCOMPARE(b.desktop.errors, QStringList{"Unable to create file \"prova1.html\""});
        QVERIFY(dialogs_.isEmpty());
        QVERIFY(b.shown(1).isEmpty());
    }

    // Installed, a tab's page goes into the user's cache, not the working
    // directory, and is shown from there.
    void installedTheTabsPageGoesIntoTheUsersCache()
    {
        const InstalledLayout layout;
        // Declared before the desktop, which is handed a pointer to it, so that it is destroyed
        // after the desktop. The same goes for the layout.
        QStringList errors;
        auto desktop = startInstalledDesktop(layout, &errors);
        auto& window = static_cast<BrowserWindow&>(desktop->window(WindowId::Browser));
        window.show();
        server_.route("/cached", page("<p>kept in the cache</p>"));
        goAndWait(window, qs(server_.url("/cached")));
        QCOMPARE(fileContents(layout.home("cache/brambleden/prova1.html")), QByteArray("<p>kept in the cache</p>"));
        QCOMPARE(window.view(1)->toPlainText(), QString("kept in the cache"));
        // An empty QDir stands for the working directory, which must hold neither the page nor
        // anything else.
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
        QCOMPARE(errors, QStringList{});
        QVERIFY(dialogs_.isEmpty());
    }

    void enlargeAndRestorePlaceTheControls()
    {
        Browser b;
        BrowserWindow& w = b.window;
        const int screenWidth = screenSize().width();
        const int screenHeight = screenSize().height();
        struct Placed {
            QRect address, go, tabs;
            QPoint prev, next;
            int strip;
        };
        // Reads the widgets anew at each call, so it serves before and after enlarging.
        auto placed = [&] {
            return Placed{w.addressField()->geometry(), w.goButton()->geometry(), w.tabControl()->geometry(),
                          w.previousLabel()->pos(),     w.nextLabel()->pos(),     w.pieces().titleStrip->width()};
        };
        // A failing comparison leaves only this lambda; the test is marked as failed and goes on.
        auto check = [](const Placed& p, const Placed& want) {
            QCOMPARE(p.address, want.address);
            QCOMPARE(p.go, want.go);
            QCOMPARE(p.tabs, want.tabs);
            QCOMPARE(p.prev, want.prev);
            QCOMPARE(p.next, want.next);
            QCOMPARE(p.strip, want.strip);
        };
        // The places in the window's design size, 796 by 600. The order is address, button, tabs,
        // the two labels and the width of the title strip.
        const Placed design{{8, 55, 696, 23}, {712, 55, 75, 23}, {8, 104, 779, 464}, {693, 6}, {733, 6}, 678};
        check(placed(), design);
        w.toggleEnlarged();
        // The enlarged window starts at 23 and is 50 lower than the screen, which leaves 27 free
        // below it.
        QCOMPARE(w.geometry(), QRect(0, 23, screenWidth, screenHeight - 50));
        // Most of these keep their distance from the right edge: with a width of 796 the formulas
        // for the address, the button and the labels give the design's own values, for example 796
        // - 84 = 712. The tabs and the title strip come out 2 and 10 wider than that.
        check(placed(), {{8, 55, screenWidth - 100, 23},
                         {screenWidth - 84, 55, 75, 23},
                         {8, 104, screenWidth - 15, screenHeight - 186},
                         {screenWidth - 103, 6},
                         {screenWidth - 63, 6},
                         screenWidth - 108});
        // The pages end above the status strip, inside the window.
        QCOMPARE(w.tabControl()->geometry().bottom() + 1 + 6, w.pieces().statusBar->y());
        // The tabs end at 104 + screenHeight - 186 = screenHeight - 82, and the gap of 6 leads to
        // this line. The 1 added above is there because QRect::bottom() names the last row inside.
        QCOMPARE(w.pieces().statusBar->y(), screenHeight - 76);
        w.toggleEnlarged();
        // Restoring brings back the position as well as the size, and the controls return to
        // exactly the places they had.
        QCOMPARE(w.geometry(), QRect(713, 80, 796, 600));
        check(placed(), design);
    }
};

// Makes the application object and runs the private slots in the order they are declared, with
// initTestCase() first.
QTEST_MAIN(BrowserWindowTest)
#include "test_browser_window.moc"

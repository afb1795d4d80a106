// The bounds on a page's markup, for pages made to defeat them: what the bounds
// add to a page grows with the page, never faster.
#include "browser/PageMarkup.h"

#include <QTest>

class PageMarkupTest : public QObject {
    Q_OBJECT
private slots:
    // Found by fuzzing: a long table goes on as a table of its own every fifty
    // rows, with its own start tag again; a start tag of many attributes was
    // written out again each time, a page of 100 kB growing to megabytes.
    void aLongTableGoesOnWithoutRepeatingALongTag()
    {
        const QString tag = "<table title=\"" + QString(20'000, u'x') + "\">";
        const QString html = tag + QStringLiteral("<tr>").repeated(20'000) + "</table>";
        const std::atomic<bool> wanted{false};
        const QString bounded = pagemarkup::boundMarkup(html, wanted);
        QVERIFY2(bounded.size() < 2 * html.size(), qPrintable(QString::number(bounded.size())));
        QVERIFY(bounded.startsWith(tag));
        QCOMPARE(bounded.count("<tr>"), 20'000);

        const QString ordinary = "<table border=1 width=\"100%\">" + QStringLiteral("<tr><td>x").repeated(60);
        QCOMPARE(pagemarkup::boundMarkup(ordinary, wanted).count("<table border=1 width=\"100%\">"), 2);
    }
};

QTEST_GUILESS_MAIN(PageMarkupTest)
#include "test_page_markup.moc"

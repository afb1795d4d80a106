// The notification rules alone: the body's markup, the actions, the expiry, the
// urgency, the picture's precedence, raw images, the book of ids and the stack.
#include "shell/services/NotificationRules.h"

#include <QRect>
#include <QTest>

// Calls the notification rules directly on fixed input, with no bus and no window: body text to
// rich text, a flat action list to pairs, hints to urgency and picture, raw bytes to an image,
// sizes to places in the stack. The _data slots fill tables whose rows Qt Test feeds one at a time
// to the slot of the same name. The book of ids has state, so its test is one sequence in which
// later steps rely on the ids given out earlier.
class NotificationRulesTest : public QObject {
    Q_OBJECT
private slots:
    void bodyMarkup_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("richText");
        QTest::newRow("plain") << "all is well"
                               << "all is well";
        QTest::newRow("kept tags") << "<b>bold</b> <i>it</i> <u>under</u>"
                                   << "<b>bold</b> <i>it</i> <u>under</u>";
        QTest::newRow("tag names in capitals") << "<B>x</B>"
                                               << "<b>x</b>";
        // Escaping covers the closing tags too, while the quotes of an attribute stay as they are.
        QTest::newRow("other tags show as text")
            << "<script>alert(1)</script><span style='x'>s</span>"
            << "&lt;script&gt;alert(1)&lt;/script&gt;&lt;span style='x'&gt;s&lt;/span&gt;";
        QTest::newRow("a table would break the popup") << "<table><tr>"
                                                       << "&lt;table&gt;&lt;tr&gt;";
        QTest::newRow("comparison signs") << "a < b > c"
                                          << "a &lt; b &gt; c";
        // Escaping the ampersand of a known or numeric entity would show its code to the user;
        // "&bogus;" is no entity, so its ampersand is text.
        QTest::newRow("entities stay, a bare ampersand is escaped") << "&amp; &lt; &#169; &#x41; & &bogus;"
                                                                    << "&amp; &lt; &#169; &#x41; &amp; &amp;bogus;";
        QTest::newRow("a link keeps its text") << "see <a href=\"http://x.org\">the page</a>"
                                               << "see the page";
        // The alt text holds a ">" inside quotes, so the tag must not be taken to end there, and
        // the text taken out of it is escaped in turn.
        QTest::newRow("an image shows its alternative text") << "<img src=\"/a.png\" alt=\"a <cat>\"/> left"
                                                             << "a &lt;cat&gt; left";
        QTest::newRow("an image without one shows nothing") << "<img src='/a.png'/>."
                                                            << ".";
        QTest::newRow("left open, closed at the end") << "<b>bold <i>both"
                                                      << "<b>bold <i>both</i></b>";
        QTest::newRow("a close of nothing goes") << "x</b>y</i>"
                                                 << "xy";
        // Closing b first closes the i inside it, so y comes out plain and the later </i> has
        // nothing left to close.
        QTest::newRow("crossed tags close in order") << "<b><i>x</b>y</i>"
                                                     << "<b><i>x</i></b>y";
        // "\r\n" counts as one break, not two.
        QTest::newRow("line breaks") << "one\ntwo\r\nthree"
                                     << "one<br>two<br>three";
        QTest::newRow("an unclosed angle") << "<b"
                                           << "&lt;b";
    }

    void bodyMarkup()
    {
        QFETCH(QString, body);
        QFETCH(QString, richText);
        QCOMPARE(bodyAsRichText(body), richText);
    }

    void actionsComeInPairs()
    {
        // Keys and labels alternate in one flat list: five strings make two pairs, and the fifth,
        // a key without a label, is dropped.
        const auto actions = actionPairs({"default", "Open", "later", "Later", "orphan"});
        QCOMPARE(actions.size(), 2u);
        QCOMPARE(actions[0], (NotificationAction{"default", "Open"}));
        QCOMPARE(actions[1], (NotificationAction{"later", "Later"}));
        QVERIFY(actionPairs({}).empty());
    }

    void expiryAndUrgency()
    {
        QCOMPARE(expiryOf(-1, Urgency::Normal), std::optional<int>(kDefaultExpiryMs));
        QCOMPARE(expiryOf(-1, Urgency::Low), std::optional<int>(kDefaultExpiryMs));
        QCOMPARE(expiryOf(-1, Urgency::Critical), std::nullopt); // critical ones wait for the user
        // Zero asks for no expiry at all, which is an empty optional and not a timeout of 0 ms.
        QCOMPARE(expiryOf(0, Urgency::Normal), std::nullopt);
        QCOMPARE(expiryOf(1500, Urgency::Normal), std::optional<int>(1500));
        QCOMPARE(expiryOf(1500, Urgency::Critical), std::optional<int>(1500)); // asked for outright
        // Negative values other than -1 also fall back to the default.
        QCOMPARE(expiryOf(-7, Urgency::Normal), std::optional<int>(kDefaultExpiryMs));

        QCOMPARE(urgencyOf({}), Urgency::Normal);
        QCOMPARE(urgencyOf({{"urgency", QVariant::fromValue<uchar>(0)}}), Urgency::Low);
        QCOMPARE(urgencyOf({{"urgency", QVariant::fromValue<uchar>(2)}}), Urgency::Critical);
        // A level out of range or a value of the wrong type counts as Normal, so a malformed hint
        // does not cost the user the notification.
        QCOMPARE(urgencyOf({{"urgency", QVariant::fromValue<uchar>(9)}}), Urgency::Normal);
        QCOMPARE(urgencyOf({{"urgency", QStringLiteral("high")}}), Urgency::Normal);
    }

    void picturePrecedence()
    {
        const QVariantMap path{{"image-path", "file:///tmp/p.png"}};
        // The hint wins over the icon argument, and a file URL is reduced to its local path.
        QCOMPARE(pictureOf("dialog-information", path).file, QStringLiteral("/tmp/p.png"));
        // The spelling with an underscore works as well, and a value that is no path is taken as
        // an icon's name.
        QCOMPARE(pictureOf("dialog-information", {{"image_path", "mail-unread"}}).iconName,
                 QStringLiteral("mail-unread"));
        QCOMPARE(pictureOf("/usr/share/a.svg", {}).file, QStringLiteral("/usr/share/a.svg"));
        QCOMPARE(pictureOf("dialog-information", {}).iconName, QStringLiteral("dialog-information"));
        QVERIFY(pictureOf({}, {}).isEmpty());
        QVERIFY(pictureOf({}, {{"image-data", 5}}).isEmpty()); // not an image's structure
    }

    void rawImages()
    {
        // Two rows of two RGB pixels, each row padded to 8 bytes; the last row's padding left off.
        const QByteArray rgb("\xff\x00\x00\x00\xff\x00pp\x00\x00\xff\xff\xff\xff", 14);
        // The arguments are width, height, bytes per row, alpha, bits per sample, channels and
        // data. The least length is 8 * (2 - 1) + 2 * 3 = 14 bytes, because the last row may lack
        // its padding.
        const QImage image = imageFromRaw(2, 2, 8, false, 8, 3, rgb);
        QCOMPARE(image.size(), QSize(2, 2));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(image.pixelColor(1, 0), QColor(Qt::green));
        QCOMPARE(image.pixelColor(0, 1), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
        const QImage rgba = imageFromRaw(1, 1, 4, true, 8, 4, QByteArray("\x10\x20\x30\x80", 4));
        QCOMPARE(rgba.pixelColor(0, 0).alpha(), 0x80);

        QVERIFY(imageFromRaw(2, 2, 8, false, 8, 3, rgb.left(13)).isNull()); // a byte short
        // Two pixels of three bytes need 6 bytes a row, so a row length of 5 cannot be right.
        QVERIFY(imageFromRaw(2, 2, 5, false, 8, 3, rgb).isNull());          // rows overlap
        QVERIFY(imageFromRaw(2, 2, 8, true, 8, 3, rgb).isNull());           // alpha needs 4 channels
        QVERIFY(imageFromRaw(2, 2, 8, false, 16, 3, rgb).isNull());
        QVERIFY(imageFromRaw(0, 2, 8, false, 8, 3, rgb).isNull());
    }

    void idsAndReplacing()
    {
        NotificationBook book;
        // Id 0 asks for a new notification, and numbering starts at 1.
        QCOMPARE(book.place(0, {.summary = "one"}).id, 1u);
        QCOMPARE(book.place(0, {.summary = "two"}).id, 2u);
        // In place: the same id, the same place in the stack, and no second entry.
        const auto replaced = book.place(1, {.summary = "one again"});
        QCOMPARE(replaced.id, 1u);
        QVERIFY(replaced.replaced);
        // The ids come in stack order, so replacing 1 leaves it ahead of 2.
        QCOMPARE(book.ids(), (std::vector<unsigned>{1, 2}));
        QCOMPARE(book.find(1)->summary, QStringLiteral("one again"));
        // An expired one comes back under its id, at the bottom.
        QVERIFY(book.remove(1));
        // Removing an id that has already gone reports false.
        QVERIFY(!book.remove(1));
        const auto back = book.place(1, {.summary = "back"});
        QCOMPARE(back.id, 1u);
        QVERIFY(!back.replaced);
        QCOMPARE(book.ids(), (std::vector<unsigned>{2, 1}));
        // An id never given out would clash with a later one: a fresh id instead.
        QCOMPARE(book.place(99, {.summary = "unknown"}).id, 3u);
        // The refused 99 did not move the counter: the next id is 4, not 100.
        QCOMPARE(book.place(0, {.summary = "next"}).id, 4u);
        QVERIFY(!book.find(99));
    }

    void stacking_data()
    {
        QTest::addColumn<QVector<QSize>>("sizes");
        QTest::addColumn<QVector<QPoint>>("places"); // (-1, -1): waits
        // The area starts at row 23 and the gap is 6, so the first popup's top is 23 + 6 = 29 and
        // its left edge 1280 - 6 - 320 = 954.
        QTest::newRow("one") << QVector<QSize>{{320, 60}} << QVector<QPoint>{{1280 - 6 - 320, 29}};
        QTest::newRow("two, oldest on top")
            << QVector<QSize>{{320, 60}, {320, 80}} << QVector<QPoint>{{954, 29}, {954, 29 + 60 + 6}};
        // The second would take rows 135 to 234, past the last row, 222. The third, 10 high, would
        // fit at 135 but waits too, so that a later popup does not overtake an earlier one.
        QTest::newRow("past the bottom waits, and so do the ones after it")
            << QVector<QSize>{{320, 100}, {320, 100}, {320, 10}} << QVector<QPoint>{{954, 29}, {-1, -1}, {-1, -1}};
        // Rows 29 to 222 are 194 rows: a popup may touch the bottom of the area, with no gap kept
        // there.
        QTest::newRow("exactly to the bottom") << QVector<QSize>{{320, 194}} << QVector<QPoint>{{954, 29}};
    }

    void stacking()
    {
        QFETCH(QVector<QSize>, sizes);
        QFETCH(QVector<QPoint>, places);
        const QRect area(0, 23, 1280, 200); // rows 23 to 222
        // The result has one entry per size, in the same order; an empty one means the popup
        // waits, and is compared as (-1, -1).
        const auto got = stackPlaces(area, {sizes.begin(), sizes.end()}, 6);
        QCOMPARE(got.size(), std::size_t(places.size()));
        for (qsizetype i = 0; i < places.size(); ++i)
            QCOMPARE(got[std::size_t(i)].value_or(QPoint(-1, -1)), places[i]);
    }
};

// This runs under a QCoreApplication, without a display. QImage and QColor work there, but a rule
// that came to need a widget or a QPixmap would not.
QTEST_GUILESS_MAIN(NotificationRulesTest)
#include "test_notification_rules.moc"

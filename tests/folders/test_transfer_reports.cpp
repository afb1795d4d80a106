// When a runner's worker hands its reports to the interface thread: a batch at
// most every 50 ms while transfers go on, at once when the last is done, one
// delivery at a time, the results in order and only the latest progress of the
// transfer under way.
#include "folders/model/TransferReports.h"

#include <QtTest>

namespace {

using Clock = TransferReports::Clock;
using std::chrono::milliseconds;

TransferResult failure(const QString& error)
{
    return {.outcome = CopyOutcome::Failed, .error = error};
}

QStringList errorsOf(const TransferReports::Batch& batch)
{
    QStringList errors;
    for (const TransferResult& result : batch.finished)
        errors << result.error;
    return errors;
}

} // namespace

class TransferReportsTest : public QObject {
    Q_OBJECT

    const Clock::time_point start_ = Clock::now();
    Clock::time_point at(int ms) const { return start_ + milliseconds(ms); }

private slots:
    // Many quick transfers: the first result goes at once, the next ones wait for
    // the interval, and the last goes at once; every result arrives, in order.
    void quickTransfersArriveInBatches()
    {
        TransferReports reports;
        constexpr int kTransfers = 300;
        for (int i = 0; i < kTransfers; ++i)
            reports.asked();
        QStringList arrived;
        int deliveries = 0;
        for (int i = 0; i < kTransfers; ++i) {
            // One done every millisecond; the interface thread takes a delivery 1 ms after it was asked.
            if (reports.finished(failure(QString::number(i)), at(i))) {
                ++deliveries;
                arrived += errorsOf(reports.take(at(i + 1)));
            }
        }
        QStringList all;
        for (int i = 0; i < kTransfers; ++i)
            all << QString::number(i);
        QCOMPARE(arrived, all);
        // At 0, then every 50 ms from the take at 1, then the last at 299.
        QCOMPARE(deliveries, 7);
    }

    // A delivery asked for and not yet taken holds back the next, however long it
    // waits: what came meanwhile goes with it, progress as the latest only.
    void oneDeliveryAtATime()
    {
        TransferReports reports;
        reports.asked();
        reports.asked();
        QVERIFY(reports.progressed(10, 100, at(0)));
        QVERIFY(!reports.progressed(50, 100, at(200)));
        QVERIFY(!reports.finished(failure("first"), at(300)));
        QVERIFY(!reports.progressed(7, 70, at(400)));
        QVERIFY(!reports.finished(failure("second"), at(500))); // the last, but one is on its way
        const TransferReports::Batch batch = reports.take(at(600));
        QCOMPARE(errorsOf(batch), (QStringList{"first", "second"}));
        QVERIFY(!batch.progress); // it told of the second, which is done
        QVERIFY(!reports.take(at(601)).progress);
    }

    // While one long copy goes on its progress goes at most every 50 ms, the
    // latest each time; its end goes at once.
    void progressOfALongCopy()
    {
        TransferReports reports;
        reports.asked();
        std::vector<qint64> shown;
        for (int ms = 0; ms < 200; ++ms)
            if (reports.progressed(ms, 200, at(ms)))
                shown.push_back(reports.take(at(ms)).progress->copied);
        QCOMPARE(shown, (std::vector<qint64>{0, 50, 100, 150}));
        QVERIFY(!reports.progressed(200, 200, at(199)));
        QVERIFY(reports.finished({.outcome = CopyOutcome::Copied, .error = {}}, at(199)));
        QCOMPARE(reports.take(at(200)).finished.size(), std::size_t{1});
    }
};

QTEST_GUILESS_MAIN(TransferReportsTest)
#include "test_transfer_reports.moc"

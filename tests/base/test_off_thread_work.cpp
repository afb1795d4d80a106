// The rules of work run off the interface thread: what a cancelled piece hands back
// never arrives, an owner that goes first gets no call and leaves no work running,
// the serial form keeps order, and an exception in work arrives as a failure.
#include "base/core/OffThreadWork.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {
// A door the work waits at until the test opens it.
class Gate {
public:
    void open()
    {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    void waitOpen()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

// Waits, as work does, until the piece is cancelled, looking every millisecond.
void untilCancelled(const OffThreadWork::Task& task)
{
    while (!task.cancelled().load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}
} // namespace

class TestOffThreadWork : public QObject {
    Q_OBJECT
private slots:
    void cancelledWorkDeliversNothing_data()
    {
        QTest::addColumn<bool>("cancelBeforePost");
        QTest::addColumn<bool>("cancelAll");
        QTest::newRow("cancelled while running") << true << false;
        QTest::newRow("cancelled once posted, before delivery") << false << false;
        QTest::newRow("every piece cancelled") << false << true;
    }
    void cancelledWorkDeliversNothing()
    {
        QFETCH(bool, cancelBeforePost);
        QFETCH(bool, cancelAll);
        Gate started, go; // before the work, which waits at them
        OffThreadWork work;
        std::atomic<bool> posted = false;
        int calls = 0;
        const OffThreadWork::Piece piece = work.start([&](const OffThreadWork::Task& task) {
            started.open();
            go.waitOpen();
            task.post([&] { ++calls; });
            posted = true;
        });
        started.waitOpen();
        if (cancelBeforePost)
            piece.cancel();
        go.open();
        while (!posted)
            std::this_thread::yield();
        if (cancelAll)
            work.cancelAll();
        else
            piece.cancel();
        piece.wait();
        settle();
        QCOMPARE(calls, 0);
        QVERIFY(work.idle());
    }

    void cancelledBeforeStartNeverRuns()
    {
        Gate go;
        OffThreadWork work(OffThreadWork::Order::Serial);
        work.start([&](const OffThreadWork::Task&) { go.waitOpen(); });
        std::atomic<bool> ran = false;
        const OffThreadWork::Piece queued = work.run([&] { ran = true; }, [] {});
        queued.cancel();
        go.open();
        work.waitForDone();
        QVERIFY(!ran);
    }

    // The owner goes while pieces run and more wait for a thread: its destruction
    // ends each of them (the pool is drained when it returns) and no call comes.
    void ownerDestroyedWithWorkInFlight()
    {
        const int threads = std::max(QThread::idealThreadCount(), 2);
        const int pieces = threads + 4;
        auto calls = std::make_shared<std::atomic<int>>(0);
        auto started = std::make_shared<std::atomic<int>>(0);
        auto returned = std::make_shared<std::atomic<int>>(0);
        auto work = std::make_unique<OffThreadWork>();
        for (int i = 0; i < pieces; ++i) {
            work->start([=](const OffThreadWork::Task& task) {
                ++*started;
                untilCancelled(task);
                task.post([calls] { ++*calls; });
                ++*returned;
            });
        }
        QTRY_COMPARE(started->load(), threads);
        work.reset();
        QCOMPARE(returned->load(), threads);
        QCOMPARE(started->load(), threads); // those that had no thread yet never started
        settle();
        QCOMPARE(calls->load(), 0);
    }

    void serialKeepsOrder()
    {
        constexpr int kPieces = 64;
        OffThreadWork work(OffThreadWork::Order::Serial);
        std::mutex ranMutex;
        std::vector<int> ran, delivered;
        std::atomic<int> running = 0, mostRunning = 0;
        for (int i = 0; i < kPieces; ++i) {
            work.run(
                [&, i] {
                    mostRunning = std::max(mostRunning.load(), ++running);
                    {
                        const std::lock_guard lock(ranMutex);
                        ran.push_back(i);
                    }
                    --running;
                    return i;
                },
                [&](int i) { delivered.push_back(i); });
        }
        work.waitForDone();
        std::vector<int> expected(kPieces);
        for (int i = 0; i < kPieces; ++i)
            expected[i] = i;
        QCOMPARE(ran, expected);
        QCOMPARE(delivered, expected);
        QCOMPARE(mostRunning.load(), 1);
    }

    // A piece waited for before a thread took it runs at once on the waiting thread
    // and delivers there, while every pool thread is busy.
    void waitRunsAPieceNotStarted()
    {
        Gate go;
        OffThreadWork work;
        const auto release = qScopeGuard([&go] { go.open(); }); // also when a check fails
        std::atomic<int> blocking = 0;
        for (int i = 0; i < std::max(QThread::idealThreadCount(), 2); ++i)
            work.start([&](const OffThreadWork::Task&) {
                ++blocking;
                go.waitOpen();
            });
        QTRY_COMPARE(blocking.load(), std::max(QThread::idealThreadCount(), 2));
        std::thread::id ranOn;
        int result = 0;
        const OffThreadWork::Piece piece = work.run(
            [&] {
                ranOn = std::this_thread::get_id();
                return 42;
            },
            [&](int r) { result = r; });
        piece.wait();
        QCOMPARE(result, 42);
        QCOMPARE(ranOn, std::this_thread::get_id());
    }

    void exceptionBecomesFailure()
    {
        OffThreadWork work;
        bool done = false;
        QString failure;
        work.run([]() -> int { throw std::runtime_error("disk on fire"); }, [&](int) { done = true; },
                 [&](std::exception_ptr error) {
                     try {
                         std::rethrow_exception(error);
                     } catch (const std::runtime_error& e) {
                         failure = QString::fromLatin1(e.what());
                     }
                 });
        work.waitForDone();
        QVERIFY(!done);
        QCOMPARE(failure, QStringLiteral("disk on fire"));

        // Without a handler it is written down, and the program goes on.
        QTest::ignoreMessage(QtWarningMsg, "Work off the interface thread failed: 42 is not a reason");
        work.start([](const OffThreadWork::Task&) { throw std::logic_error("42 is not a reason"); });
        work.waitForDone();
        QVERIFY(work.idle());
    }
};

QTEST_GUILESS_MAIN(TestOffThreadWork)
#include "test_off_thread_work.moc"

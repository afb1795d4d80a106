#include "OffThreadWork.h"

#include <QDebug>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace {
// Threads for Order::Any: a cancelled piece still ending never holds back the next.
constexpr int kFewestSideBySide = 2;

// Qt's own locks, which hand work to the pool's threads and tell waitForDone()
// that they are through, are not seen by a ThreadSanitizer build, whose Qt library
// is not instrumented: these tell it of the two hand-overs.
void handedOver([[maybe_unused]] const void* at)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(at));
#endif
}

void takenOver([[maybe_unused]] const void* at)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(at));
#endif
}

// What a pool thread runs.
class PieceRunner : public QRunnable {
public:
    PieceRunner(const void* pool, std::function<void()> run) : pool_(pool), run_(std::move(run)) { handedOver(this); }
    void run() override
    {
        takenOver(this);
        run_();
        run_ = nullptr;
        handedOver(pool_);
    }

private:
    const void* pool_;
    std::function<void()> run_;
};
} // namespace

QString OffThreadWork::describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("an exception of an unknown type");
    }
}

struct OffThreadWork::PieceState {
    std::function<void(const Task&)> work;
    Failed failed;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> claimed{false}; // taken by the thread that runs it (or skips it)
    std::mutex mutex;
    std::condition_variable endedChanged;
    bool ended = false;
};

const std::atomic<bool>& OffThreadWork::Task::cancelled() const
{
    return state_->cancelled;
}

void OffThreadWork::Task::post(std::function<void()> call) const
{
    owner_->deliver(state_, std::move(call));
}

void OffThreadWork::Piece::cancel() const
{
    if (state_)
        state_->cancelled.store(true);
}

void OffThreadWork::Piece::wait() const
{
    if (!state_ || !owner_)
        return;
    if (owner_->order_ == Order::Any || state_->cancelled.load())
        owner_->runPiece(state_); // does nothing when a pool thread has it
    {
        std::unique_lock lock(state_->mutex);
        state_->endedChanged.wait(lock, [this] { return state_->ended; });
    }
    owner_->deliverDue();
}

OffThreadWork::OffThreadWork(Order order, QObject* parent) : QObject(parent), order_(order)
{
    pool_.setMaxThreadCount(order == Order::Serial ? 1 : std::max(QThread::idealThreadCount(), kFewestSideBySide));
    pool_.setThreadPriority(QThread::LowPriority);
}

OffThreadWork::~OffThreadWork()
{
    cancelAll();
    if (!pool_.waitForDone(static_cast<int>(kPromptEnd.count()))) {
        qWarning("Work off the interface thread is still running %lld ms after it was cancelled; waiting for it",
                 static_cast<long long>(kPromptEnd.count()));
        pool_.waitForDone();
    }
    takenOver(&pool_);
}

OffThreadWork::Piece OffThreadWork::start(std::function<void(const Task&)> work, Failed failed)
{
    auto piece = std::make_shared<PieceState>();
    piece->work = std::move(work);
    piece->failed = std::move(failed);
    {
        const std::lock_guard lock(mutex_);
        pieces_.push_back(piece);
    }
    pool_.start(new PieceRunner(&pool_, [this, piece] { runPiece(piece); }));
    return Piece(this, piece);
}

void OffThreadWork::runPiece(const std::shared_ptr<PieceState>& piece)
{
    if (piece->claimed.exchange(true))
        return;
    if (!piece->cancelled.load()) {
        try {
            piece->work(Task(this, piece));
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            if (piece->failed) {
                deliver(piece, [failed = piece->failed, error] { failed(error); });
            } else {
                qWarning("Work off the interface thread failed: %s", qUtf8Printable(describe(error)));
            }
        }
    }
    // What the work holds goes on this thread, before the piece counts as ended.
    piece->work = nullptr;
    {
        const std::lock_guard lock(mutex_);
        std::erase(pieces_, piece);
    }
    {
        const std::lock_guard lock(piece->mutex);
        piece->ended = true;
    }
    piece->endedChanged.notify_all();
}

void OffThreadWork::deliver(std::shared_ptr<PieceState> piece, std::function<void()> call)
{
    const std::lock_guard lock(mutex_);
    due_.push_back({std::move(piece), std::move(call)});
    if (std::exchange(deliveryQueued_, true))
        return;
    // Bound to this object: dropped with it when it goes first. By name, so that what
    // the owner's thread reads of it was written under mutex_.
    QMetaObject::invokeMethod(this, "deliverDue", Qt::QueuedConnection);
}

void OffThreadWork::deliverDue()
{
    const QPointer<OffThreadWork> alive(this);
    for (;;) {
        Due next;
        {
            const std::lock_guard lock(mutex_);
            if (due_.empty()) {
                deliveryQueued_ = false;
                return;
            }
            next = std::move(due_.front());
            due_.pop_front();
        }
        if (!next.piece->cancelled.load())
            next.call();
        if (!alive)
            return; // the call ended the owner, and this with it
    }
}

void OffThreadWork::cancelAll()
{
    const std::lock_guard lock(mutex_);
    for (const auto& piece : pieces_)
        piece->cancelled.store(true);
    for (const Due& due : due_)
        due.piece->cancelled.store(true);
}

void OffThreadWork::waitForDone()
{
    pool_.waitForDone();
    takenOver(&pool_);
    deliverDue();
}

bool OffThreadWork::idle() const
{
    const std::lock_guard lock(mutex_);
    return pieces_.empty();
}

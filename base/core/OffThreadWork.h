#pragma once
// The one way work runs off the interface thread (reading a page file, fetching a
// page, decoding a picture, walking the host's windows). An OffThreadWork runs
// pieces of work on a thread pool of its own and hands what they make back to the
// thread it belongs to, its owner's. The rules every user can count on:
//
// Lifetime. Destroying it cancels every piece and waits until none runs; its
// threads are joined then, none is left behind. The wait lasts as long as the work
// takes to look at its token (below); a wait longer than kPromptEnd is written to
// standard error and goes on. Declare it after the members its work uses, so that
// it goes, and waits, before them. Work that blocks on something else (a server's
// events) is woken by its owner before that.
//
// Cancellation. Every piece has a token, Task::cancelled(), which the work looks at
// every few tens of milliseconds while it runs, stopping once it is set;
// Piece::cancel() and cancelAll() set it. A piece cancelled before it starts never
// starts, and nothing a cancelled piece hands back is delivered, not even what it
// handed back before the cancel.
//
// Results. Task::post() queues a call to the owner's thread, made from its event
// loop in the order posted, unless the piece is cancelled by then; the calls of an
// OffThreadWork that is gone are dropped. Piece::wait() and waitForDone() also make
// the calls that are due at once, on the owner's thread.
//
// Errors. An exception that leaves the work is caught on its thread and delivered
// as a failure: its std::exception_ptr goes to the piece's `failed` on the owner's
// thread (to standard error without one). It never ends the program.
//
// Order. Order::Any runs pieces side by side; Order::Serial runs them one at a
// time, in the order they were started, on one thread. Either runs at low priority.
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

class OffThreadWork : public QObject {
    Q_OBJECT
public:
    enum class Order { Any, Serial };
    // How long the owner's destruction should wait for cancelled work at most.
    static constexpr std::chrono::milliseconds kPromptEnd{1000};

    explicit OffThreadWork(Order order = Order::Any, QObject* parent = nullptr);
    ~OffThreadWork() override;

    using Failed = std::function<void(std::exception_ptr)>;
    // What a failure says: the exception's what(), for a message.
    static QString describe(const std::exception_ptr& error);

private:
    struct PieceState;

public:
    // What a piece of work is handed, on its thread.
    class Task {
    public:
        // Set once the work is no longer wanted.
        const std::atomic<bool>& cancelled() const;
        // Makes `call` on the owner's thread, unless the piece is cancelled by then.
        void post(std::function<void()> call) const;

    private:
        friend class OffThreadWork;
        Task(OffThreadWork* owner, std::shared_ptr<PieceState> state) : owner_(owner), state_(std::move(state)) {}
        OffThreadWork* owner_;
        std::shared_ptr<PieceState> state_;
    };

    // A piece started, for its owner's thread. An empty one does nothing.
    class Piece {
    public:
        Piece() = default;
        // The work is no longer wanted.
        void cancel() const;
        // Waits until the piece has ended, then makes the calls due. Under Order::Any
        // a piece that has not started yet runs here instead, at once.
        void wait() const;

    private:
        friend class OffThreadWork;
        Piece(OffThreadWork* owner, std::shared_ptr<PieceState> state) : owner_(owner), state_(std::move(state)) {}
        QPointer<OffThreadWork> owner_;
        std::shared_ptr<PieceState> state_;
    };

    // Runs `work(task)` off this thread.
    Piece start(std::function<void(const Task&)> work, Failed failed = {});

    // Runs `work()` off this thread, then `done` with its result on this one.
    template <typename Work, typename Done>
    Piece run(Work work, Done done, Failed failed = {})
    {
        return start(
            [work = std::move(work), done = std::move(done)](const Task& task) mutable {
                if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
                    work();
                    task.post([done] { done(); });
                } else {
                    auto result = std::make_shared<std::invoke_result_t<Work&>>(work());
                    task.post([done, result] { done(std::move(*result)); });
                }
            },
            std::move(failed));
    }

    // Cancels every piece started so far.
    void cancelAll();
    // Waits until no piece runs or waits, then makes the calls due.
    void waitForDone();
    // No piece runs or waits to run.
    bool idle() const;

private:
    struct Due {
        std::shared_ptr<PieceState> piece;
        std::function<void()> call;
    };
    void runPiece(const std::shared_ptr<PieceState>& piece);
    void deliver(std::shared_ptr<PieceState> piece, std::function<void()> call);
    Q_INVOKABLE void deliverDue();

    const Order order_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<PieceState>> pieces_; // not ended yet
    std::deque<Due> due_;
    bool deliveryQueued_ = false;
    QThreadPool pool_;
};

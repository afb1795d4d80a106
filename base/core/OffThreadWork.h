#pragma once
// Work the interface thread must not wait for (reading a page file, making a page
// ready, decoding a picture), each piece on a thread of its own, handing its
// results to calls on the thread that owns this object. Work can be told it is no
// longer wanted; it looks now and then and stops, and its calls that have not been
// made by then are dropped. When this object goes, it tells all its work so and waits for it.
#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QThread;

class OffThreadWork : public QObject {
    Q_OBJECT
public:
    explicit OffThreadWork(QObject* parent = nullptr);
    ~OffThreadWork() override;

    // What a piece of work is handed.
    class Task {
    public:
        // Set once the work is no longer wanted.
        const std::atomic<bool>& cancelled() const { return *cancelled_; }
        // Makes `call` on the owner's thread, unless the work is no longer wanted then.
        void post(std::function<void()> call) const
        {
            QMetaObject::invokeMethod(
                owner_,
                [cancelled = cancelled_, call = std::move(call)] {
                    if (!cancelled->load())
                        call();
                },
                Qt::QueuedConnection);
        }

    private:
        friend class OffThreadWork;
        Task(OffThreadWork* owner, std::shared_ptr<std::atomic<bool>> cancelled)
            : owner_(owner),
              cancelled_(std::move(cancelled))
        {
        }
        OffThreadWork* owner_;
        std::shared_ptr<std::atomic<bool>> cancelled_;
    };
    // Tells the work it is no longer wanted.
    class Cancel {
    public:
        Cancel() = default;
        void operator()() const
        {
            if (cancelled_)
                cancelled_->store(true);
        }

    private:
        friend class OffThreadWork;
        explicit Cancel(std::shared_ptr<std::atomic<bool>> cancelled) : cancelled_(std::move(cancelled)) {}
        std::shared_ptr<std::atomic<bool>> cancelled_;
    };

    // Runs `work(task)` at low priority off this thread.
    Cancel start(std::function<void(const Task&)> work);

    // Runs `work` off this thread, then `done` with its result here.
    template <typename Work, typename Done>
    Cancel run(Work work, Done done)
    {
        return start([work = std::move(work), done = std::move(done)](const Task& task) {
            auto result = std::make_shared<decltype(work())>(work());
            task.post([done, result] { done(std::move(*result)); });
        });
    }

private:
    struct Running {
        QThread* thread;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    std::vector<Running> running_;
};

#pragma once
// Work the interface thread must not wait for (reading a page file, laying out a
// page, decoding a picture), each piece on a thread of its own, ending with a call
// on the thread that owns this object. When it goes, it waits for the work still
// running; calls that have not been made by then are dropped.
#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QThread;

class OffThreadWork : public QObject {
    Q_OBJECT
public:
    explicit OffThreadWork(QObject* parent = nullptr);
    ~OffThreadWork() override;

    // Runs `work` at low priority off this thread, then `done` with its result here.
    template <typename Work, typename Done>
    void run(Work work, Done done)
    {
        start([this, work = std::move(work), done = std::move(done)] {
            auto result = std::make_shared<decltype(work())>(work());
            QMetaObject::invokeMethod(
                this, [done, result] { done(std::move(*result)); }, Qt::QueuedConnection);
        });
    }

private:
    void start(std::function<void()> body);

    std::vector<QThread*> threads_;
};

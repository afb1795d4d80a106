#include "OffThreadWork.h"

#include <QThread>

OffThreadWork::OffThreadWork(QObject* parent) : QObject(parent) {}

OffThreadWork::~OffThreadWork()
{
    for (const Running& r : running_)
        r.cancelled->store(true);
    for (const Running& r : running_) {
        r.thread->wait();
        delete r.thread;
    }
}

OffThreadWork::Cancel OffThreadWork::start(std::function<void(const Task&)> work)
{
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    QThread* thread = QThread::create([task = Task(this, cancelled), work = std::move(work)] { work(task); });
    running_.push_back({thread, cancelled});
    connect(thread, &QThread::finished, this, [this, thread] {
        std::erase_if(running_, [thread](const Running& r) { return r.thread == thread; });
        thread->deleteLater();
    });
    thread->start(QThread::LowPriority);
    return Cancel(cancelled);
}

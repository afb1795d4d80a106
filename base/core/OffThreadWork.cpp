#include "OffThreadWork.h"

#include <QThread>

OffThreadWork::OffThreadWork(QObject* parent) : QObject(parent) {}

OffThreadWork::~OffThreadWork()
{
    for (QThread* thread : threads_) {
        thread->wait();
        delete thread;
    }
}

void OffThreadWork::start(std::function<void()> body)
{
    QThread* thread = QThread::create(std::move(body));
    threads_.push_back(thread);
    connect(thread, &QThread::finished, this, [this, thread] {
        std::erase(threads_, thread);
        thread->deleteLater();
    });
    thread->start(QThread::LowPriority);
}

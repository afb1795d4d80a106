#include "PageDownloader.h"

#include <QMetaObject>

PageDownloader::PageDownloader(QObject* parent) : QObject(parent) {}

PageDownloader::~PageDownloader()
{
    cancel();
    if (worker_.joinable())
        worker_.join();
}

bool PageDownloader::start(const PageRequest& request)
{
    if (busy_)
        return false;
    busy_ = true;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const quint64 download = ++started_;
    // A cancelled download may still be ending: the new one waits for it on its
    // worker, so the two never write the same file at once.
    worker_ = std::thread([this, request, cancel = cancel_, download, previous = std::move(worker_)]() mutable {
        if (previous.joinable())
            previous.join();
        const DownloadResult result = downloadPage(request, *cancel);
        // Queued to this object's thread; dropped if the object is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, request, result, download] {
                if (download != started_ || !busy_)
                    return; // cancelled meanwhile
                busy_ = false;
                emit finished(request, result);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void PageDownloader::cancel()
{
    if (!busy_)
        return;
    cancel_->store(true);
    busy_ = false;
}

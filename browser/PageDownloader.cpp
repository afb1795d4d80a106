#include "PageDownloader.h"

#include <QMetaObject>

PageDownloader::PageDownloader(QObject* parent) : QObject(parent) {}

PageDownloader::~PageDownloader()
{
    cancel_ = true;
    if (worker_.joinable())
        worker_.join();
}

bool PageDownloader::start(const PageRequest& request)
{
    if (busy_)
        return false;
    if (worker_.joinable())
        worker_.join(); // the last one has already reported its end
    busy_ = true;
    cancel_ = false;
    worker_ = std::thread([this, request] {
        const DownloadResult result = downloadPage(request, cancel_);
        // Queued to this object's thread; dropped if the object is gone by then.
        QMetaObject::invokeMethod(this, [this, request, result] {
            busy_ = false;
            emit finished(request, result);
        }, Qt::QueuedConnection);
    });
    return true;
}

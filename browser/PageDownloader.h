#pragma once
// Runs one page download at a time on a worker thread and reports its end on the
// thread that started it, so the desktop keeps working while a page arrives.
#include "PageDownload.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>

class PageDownloader : public QObject {
    Q_OBJECT
public:
    explicit PageDownloader(QObject* parent = nullptr);
    ~PageDownloader() override; // cancels a running download and waits for it

    // False, and nothing starts, while a download runs.
    bool start(const PageRequest& request);
    // Stops the running download: the downloader is free at once and `finished`
    // never comes for it. Its transfer ends on the worker soon after, before the
    // next download starts, and leaves the previous file in place.
    void cancel();
    bool busy() const { return busy_; }

signals:
    void finished(const PageRequest& request, const DownloadResult& result);

private:
    std::thread worker_; // the last one started; it waits for the one before it
    std::shared_ptr<std::atomic<bool>> cancel_;
    quint64 started_ = 0; // downloads started; a cancelled one's end is dropped
    bool busy_ = false;
};

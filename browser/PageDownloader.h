#pragma once
// Runs one page download at a time on a worker thread and reports its end on the
// thread that started it, so the desktop keeps working while a page arrives.
#include "PageDownload.h"

#include <QObject>

#include <atomic>
#include <thread>

class PageDownloader : public QObject {
    Q_OBJECT
public:
    explicit PageDownloader(QObject* parent = nullptr);
    ~PageDownloader() override; // cancels a running download and waits for it

    // False, and nothing starts, while a download runs.
    bool start(const PageRequest& request);
    bool busy() const { return busy_; }

signals:
    void finished(const PageRequest& request, const DownloadResult& result);

private:
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    bool busy_ = false;
};

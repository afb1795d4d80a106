#include "PageDownloader.h"

PageDownloader::PageDownloader(QObject* parent) : QObject(parent) {}

PageDownloader::~PageDownloader() = default;

bool PageDownloader::start(const PageRequest& request)
{
    if (busy_)
        return false;
    busy_ = true;
    const auto ended = [this, request](const DownloadResult& result) {
        busy_ = false;
        emit finished(request, result);
    };
    running_ = downloads_.start(
        [request, ended](const OffThreadWork::Task& task) {
            const DownloadResult result = downloadPage(request, task.cancelled());
            task.post([ended, result] { ended(result); });
        },
        // A transfer that broke down on the worker (no memory left) fails as a page that could not be fetched.
        [ended](const std::exception_ptr& error) {
            ended({DownloadResult::Status::AddressFailed, OffThreadWork::describe(error), 0});
        });
    return true;
}

void PageDownloader::cancel()
{
    if (!busy_)
        return;
    running_.cancel();
    busy_ = false;
}

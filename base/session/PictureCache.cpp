#include "PictureCache.h"

#include <system_error>
#include <utility>

namespace {
constexpr qsizetype kBytesPerKiB = 1024;

qsizetype costKiB(const QPixmap& picture)
{
    const qsizetype bytes = qsizetype(picture.width()) * picture.height() * picture.depth() / 8;
    return bytes / kBytesPerKiB + 1;
}
} // namespace

PictureCache::~PictureCache()
{
    // A decoding nobody asked for yet ends before what it may use goes.
    for (auto& [key, decoding] : ahead_)
        decoding.wait();
}

QPixmap PictureCache::picture(const QString& key, const std::function<QPixmap()>& decode)
{
    if (const QPixmap* kept = pictures_.object(key))
        return *kept;
    QPixmap decoded;
    if (const auto ahead = ahead_.find(key); ahead != ahead_.end()) {
        std::future<QImage> decoding = std::move(ahead->second);
        ahead_.erase(ahead);
        decoded = QPixmap::fromImage(decoding.get()); // a pixmap is made on this thread only
    } else {
        decoded = decode();
    }
    pictures_.insert(key, new QPixmap(decoded), costKiB(decoded));
    return decoded;
}

void PictureCache::decodeAhead(const QString& key, std::function<QImage()> decode)
{
    if (pictures_.contains(key) || ahead_.contains(key))
        return;
    try {
        ahead_.emplace(key, std::async(std::launch::async, std::move(decode)));
    } catch (const std::system_error&) {
        // No thread to be had: picture() decodes it when it is asked for.
    }
}

/*
 * Serves pixmaps from a cost-limited cache, claiming a decoding started earlier under the same key
 * before decoding on the spot.
 */
#include "PictureCache.h"

#include <utility>

namespace {
constexpr qsizetype kBytesPerKiB = 1024;

qsizetype costKiB(const QPixmap& picture)
{
    const qsizetype bytes = qsizetype(picture.width()) * picture.height() * picture.depth() / 8;
    // The added one keeps a tiny or null picture from costing nothing; 1920 by 1080 at 32 bits
    // costs 8100 + 1.
    return bytes / kBytesPerKiB + 1;
}
} // namespace

QPixmap PictureCache::picture(const QString& key, const std::function<QPixmap()>& decode)
{
    if (const QPixmap* kept = pictures_.object(key))
        return *kept;
    QPixmap decoded;
    if (const auto ahead = ahead_.find(key); ahead != ahead_.end()) {
        const Ahead decoding = std::move(ahead->second);
        // Removed before the wait and the rethrow, so after a failure the next request runs its
        // own decode.
        ahead_.erase(ahead);
        decoding.piece.wait();
        if (decoding.decoded->error)
            std::rethrow_exception(decoding.decoded->error);
        decoded = QPixmap::fromImage(std::move(decoding.decoded->image)); // a pixmap is made on this thread only
    } else {
        decoded = decode();
    }
    // The cache owns this copy and deletes it at once if it exceeds the whole budget, hence the
    // local one is returned.
    pictures_.insert(key, new QPixmap(decoded), costKiB(decoded));
    return decoded;
}

void PictureCache::decodeAhead(const QString& key, std::function<QImage()> decode)
{
    if (pictures_.contains(key) || ahead_.contains(key))
        return;
    auto decoded = std::make_shared<Decoded>();
    const OffThreadWork::Piece piece = decoding_.run(
        std::move(decode), [decoded](QImage image) { decoded->image = std::move(image); },
        [decoded](std::exception_ptr error) { decoded->error = std::move(error); });
    ahead_.emplace(key, Ahead{piece, decoded});
}

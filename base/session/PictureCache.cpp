/*
 * Serves pictures by key, decoding on a miss and charging each its pixel size in KiB.
 */
#include "PictureCache.h"

namespace {
constexpr qsizetype kBytesPerKiB = 1024;

qsizetype costKiB(const QPixmap& picture)
{
    const qsizetype bytes = qsizetype(picture.width()) * picture.height() * picture.depth() / 8;
    return bytes / kBytesPerKiB + 1;
}
} // namespace

QPixmap PictureCache::picture(const QString& key, const std::function<QPixmap()>& decode)
{
    if (const QPixmap* kept = pictures_.object(key))
        return *kept;
    QPixmap decoded = decode();
    // The cache owns this copy and deletes it at once if it alone exceeds the budget, so the local
    // one is returned.
    pictures_.insert(key, new QPixmap(decoded), costKiB(decoded));
    return decoded;
}

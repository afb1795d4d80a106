#pragma once
// Pictures decoded from files, kept for the session so that the windows showing
// the same picture decode it once. The key names the picture as it is asked for
// (its file, its state on disk, the size it is made for): a picture whose file
// changes is asked for under another key. The oldest go first past a budget.
// A picture needed a moment later may be decoded ahead on a worker thread, while
// the interface thread builds what comes before.
#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <functional>
#include <future>
#include <map>

class PictureCache {
public:
    ~PictureCache();

    // The picture kept under `key`, or the one decoded ahead for it, or else the one
    // `decode` makes, kept from then on. What the decoding raises passes through,
    // and nothing is kept.
    QPixmap picture(const QString& key, const std::function<QPixmap()>& decode);
    // Starts `decode` on a worker thread; picture() of the same key waits for it
    // instead of decoding. A key already kept or being decoded starts nothing.
    void decodeAhead(const QString& key, std::function<QImage()> decode);

private:
    static constexpr qsizetype kBudgetKiB = 32 * 1024;

    QCache<QString, QPixmap> pictures_{kBudgetKiB};
    std::map<QString, std::future<QImage>> ahead_;
};

#pragma once
// Pictures decoded from files, kept for the session so that the windows showing
// the same picture decode it once. The key names the picture as it is asked for
// (its file, its state on disk, the size it is made for): a picture whose file
// changes is asked for under another key. The oldest go first past a budget.
// A picture needed a moment later may be decoded ahead off the interface thread,
// while the interface thread builds what comes before.
//
// It is the session's cache of picture files (wallpapers, folder icons). The art
// compiled into the program has a cache of its own (base/widgets/ArtPictures.h):
// that art is named by resource, the same for every session of the process, and
// asked for by widgets that know no session.
#include "base/core/OffThreadWork.h"

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <exception>
#include <functional>
#include <map>
#include <memory>

class PictureCache {
public:
    // The picture kept under `key`, or the one decoded ahead for it, or else the one
    // `decode` makes, kept from then on. What the decoding raises passes through,
    // and nothing is kept.
    QPixmap picture(const QString& key, const std::function<QPixmap()>& decode);
    // Starts `decode` off this thread; picture() of the same key waits for it
    // instead of decoding. A key already kept or being decoded starts nothing.
    void decodeAhead(const QString& key, std::function<QImage()> decode);

private:
    static constexpr qsizetype kBudgetKiB = 32 * 1024;

    struct Decoded {
        QImage image;
        std::exception_ptr error;
    };
    struct Ahead {
        OffThreadWork::Piece piece;
        std::shared_ptr<Decoded> decoded; // once the piece has delivered
    };

    QCache<QString, QPixmap> pictures_{kBudgetKiB};
    std::map<QString, Ahead> ahead_;
    OffThreadWork decoding_; // goes first: a decoding nobody asked for yet ends before the rest
};

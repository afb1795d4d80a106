#pragma once
// The art compiled into the program (":/art/..."): every picture decoded once and
// shared. It is kept in Qt's pixmap cache rather than the session's picture cache
// (base/session/PictureCache.h): the art is named by its resource, the same for
// every session of the process, and the widgets that draw it know no session.
#include "base/core/OffThreadWork.h"

#include <QImage>
#include <QPixmap>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

QPixmap artPixmap(const QString& resource);

// Compiled-in pictures decoded off the interface thread while it does other work,
// then handed to artPixmap(), which takes each from there instead of decoding it.
// Images are decoded off the interface thread; pixmaps are not.
class ArtDecodedAhead {
public:
    // Starts at once, once the art resources are there; the QGuiApplication may be
    // made meanwhile (Qt reads PNG itself, without a plugin), on the thread that made
    // this.
    explicit ArtDecodedAhead(const std::vector<QString>& resources);
    // Waits for the decoding and hands its pictures over, once; on the interface thread.
    void handOver();

private:
    using Decoded = std::vector<std::pair<QString, QImage>>;
    std::shared_ptr<Decoded> decoded_ = std::make_shared<Decoded>();
    OffThreadWork::Piece decoding_;
    std::unique_ptr<OffThreadWork> work_; // last, so that it goes first
};

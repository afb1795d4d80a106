#pragma once
// A picture control: draws its picture stretched to its size, or stretched keeping
// proportions, and reports the pointer like every EventLabel.
#include "EventLabel.h"

#include <QImage>
#include <QPixmap>
#include <QString>

#include <future>
#include <utility>
#include <vector>

class Picture : public EventLabel {
    Q_OBJECT
public:
    enum class Fit { Stretch, KeepProportions, Natural };
    explicit Picture(QWidget* parent = nullptr, Fit fit = Fit::Stretch);

    void setPicture(const QPixmap& pixmap);
    const QPixmap& picture() const { return pixmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintPicture();

    QPixmap pixmap_;
    Fit fit_;
};

// Pictures compiled into the program (":/art/..."), decoded once and shared.
QPixmap artPixmap(const QString& resource);

// Compiled-in pictures decoded on a worker thread while the interface thread does
// other work, then handed to artPixmap(), which takes each from there instead of
// decoding it. Images are decoded off the interface thread; pixmaps are not.
class ArtDecodedAhead {
public:
    // Starts at once, once the art resources are there; the QGuiApplication may be
    // made meanwhile (Qt reads PNG itself, without a plugin), on the thread that made
    // this.
    explicit ArtDecodedAhead(const std::vector<QString>& resources);
    // Waits for the worker and hands its pictures over, once; on the interface thread.
    void handOver();

private:
    std::future<std::vector<std::pair<QString, QImage>>> decoding_;
};

// A picture file of the program folder; raises EError when it cannot be loaded.
// Given a size, it is stretched to it while it is decoded (decoders such as JPEG's
// scale as they go), for a picture shown only that small.
QPixmap loadPicture(const QString& path, QSize size = {});

// A picture file (a host path), null with `error` set when it cannot be read;
// stretched to `size` when one is given.
QImage readPictureFile(const QString& file, QString* error = nullptr, QSize size = {});

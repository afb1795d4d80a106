#pragma once
// Reading the picture files the desktop shows (wallpapers, icons, a game's
// pictures): Qt's own readers, told the format by the suffix where they can be.
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// A picture file of the program folder; raises EError when it cannot be loaded.
// Given a size, it is stretched to it while it is decoded (decoders such as JPEG's
// scale as they go), for a picture shown only that small.
QPixmap loadPicture(const QString& path, QSize size = {});

// A picture file (a host path), null with `error` set when it cannot be read;
// stretched to `size` when one is given.
QImage readPictureFile(const QString& file, QString* error = nullptr, QSize size = {});

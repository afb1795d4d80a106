#pragma once
// The picture a folder window hands to the Album.
#include <QString>
struct AlbumRequest {
    QString picture;            // full path
    bool pending = false;       // set once a folder window has handed a picture over
    QString pictureOnHost = {}; // the same picture as the host's file system names it
};

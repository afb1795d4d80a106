#pragma once
// The pictures the Album benchmark reads, all of our own drawing: a landscape of
// sky, clouds, hills and fields with film grain over it, so that the coders have a
// photograph's detail to code and the files a photograph's size.
#include "tests/support/PngFiles.h"

#include <QImage>
#include <QSize>

#include <vector>

namespace benchpictures {

class Landscape {
public:
    Landscape(QSize size, unsigned seed);

    QImage image() const; // 8 bits a channel

private:
    void row(int y, QRgb* pixels) const;

    QSize size_;
    unsigned seed_;
    // What depends on the column alone, worked out once.
    std::vector<float> horizon_, ripple_, cloud_;
};

// `picture` in 256 colours: 3 bits of red, 3 of green, 2 of blue.
QImage inPalette(const QImage& picture);

// The kinds of 10000 x 10000 PNG: Qt reduces the first while it reads; every
// other it decodes whole before it scales.
struct PngKindRow {
    const char* name;     // in the figures
    const char* fileName; // in the pictures folder
    testsupport::PngLayout layout;
};

using enum testsupport::PngColours;
inline const PngKindRow kPngKinds[] = {
    {.name = "8-bit RGB", .fileName = "rgb8.png", .layout = {}},
    {.name = "8-bit grey", .fileName = "grey8.png", .layout = {.colours = Grey}},
    {.name = "256-colour palette", .fileName = "palette8.png", .layout = {.colours = Palette}},
    {.name = "16-bit RGB", .fileName = "rgb16.png", .layout = {.bitsPerChannel = 16}},
    {.name = "8-bit RGB, interlaced",
     .fileName = "interlaced.png",
     .layout = {.interlace = testsupport::PngInterlace::Adam7}},
};

} // namespace benchpictures

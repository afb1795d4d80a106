#pragma once
// The pictures the Album benchmark reads, all of our own drawing: a landscape of
// sky, clouds, hills and fields with film grain over it, so that the coders have a
// photograph's detail to code and the files a photograph's size. PNGs are written
// with libpng, which writes every kind of them (Qt's writer makes no interlaced
// ones); JPEGs with Qt's writer.
#include <QImage>
#include <QSize>
#include <QString>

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

// The kinds of PNG: Qt reduces the first while it reads; every other it decodes
// whole before it scales.
enum class PngKind { Rgb8, Grey8, Palette8, Rgb16, Rgb8Interlaced };

struct PngKindRow {
    PngKind kind;
    const char* name;     // in the figures
    const char* fileName; // in the pictures folder
};

inline constexpr PngKindRow kPngKinds[] = {
    {.kind = PngKind::Rgb8, .name = "8-bit RGB", .fileName = "rgb8.png"},
    {.kind = PngKind::Grey8, .name = "8-bit grey", .fileName = "grey8.png"},
    {.kind = PngKind::Palette8, .name = "256-colour palette", .fileName = "palette8.png"},
    {.kind = PngKind::Rgb16, .name = "16-bit RGB", .fileName = "rgb16.png"},
    {.kind = PngKind::Rgb8Interlaced, .name = "8-bit RGB, interlaced", .fileName = "interlaced.png"},
};

bool writePng(const QString& file, const QImage& picture, PngKind kind);
bool writeJpeg(const QString& file, const QImage& picture);

} // namespace benchpictures

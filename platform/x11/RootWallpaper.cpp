#include "X11Backends.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QThread>
#include <QTimer>

#include <xcb/xcb_image.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>

namespace platform::x11 {

namespace {

// Decoding and sending a screenful yields to the desktop's own start and input:
// the wallpaper may come a moment later, the panels should not.
constexpr int kWorkerNiceness = 10;
constexpr std::chrono::milliseconds kSettleTime{250};
constexpr std::chrono::milliseconds kLongestWait{2000};

const xcb_visualtype_t* rootVisual(const xcb_screen_t* screen)
{
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem; xcb_depth_next(&depth))
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual))
            if (visual.data->visual_id == screen->root_visual)
                return visual.data;
    return nullptr;
}

// One colour channel of a true-colour visual: where its bits sit in a pixel.
struct Channel {
    explicit Channel(std::uint32_t mask) : shift(std::countr_zero(mask)), max((mask >> shift)) {}
    std::uint32_t encode(int value) const { return ((static_cast<std::uint32_t>(value) * max + 127) / 255) << shift; }
    int shift;
    std::uint32_t max;
};

// Sends the picture in strips, each small enough for one request.
void putPicture(XConnection& x, xcb_pixmap_t pixmap, const QImage& picture, const xcb_visualtype_t& visual)
{
    const Channel red(visual.red_mask), green(visual.green_mask), blue(visual.blue_mask);
    const auto width = static_cast<std::uint16_t>(picture.width());
    const std::uint8_t depth = x.screen()->root_depth;

    const xcb_gcontext_t gc = xcb_generate_id(x.get());
    xcb_create_gc(x.get(), gc, pixmap, 0, nullptr);
    xcb_image_t* probe =
        xcb_image_create_native(x.get(), width, 1, XCB_IMAGE_FORMAT_Z_PIXMAP, depth, nullptr, 0, nullptr);
    const std::uint32_t stride = probe->stride;
    xcb_image_destroy(probe);
    const std::uint32_t requestBytes =
        std::min<std::uint32_t>(xcb_get_maximum_request_length(x.get()), 1u << 20) * 4 - 64;
    const int stripRows = std::max<int>(1, static_cast<int>(requestBytes / stride));
    // QImage's RGB32 is 0xffRRGGBB in native byte order.
    const bool rowsCopy = std::endian::native == std::endian::little && visual.red_mask == 0xff0000 &&
                          visual.green_mask == 0xff00 && visual.blue_mask == 0xff &&
                          xcb_get_setup(x.get())->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;

    for (int top = 0; top < picture.height(); top += stripRows) {
        const int rows = std::min(stripRows, picture.height() - top);
        xcb_image_t* strip = xcb_image_create_native(x.get(), width, static_cast<std::uint16_t>(rows),
                                                     XCB_IMAGE_FORMAT_Z_PIXMAP, depth, nullptr, 0, nullptr);
        const bool sameLayout = rowsCopy && strip->bpp == 32;
        for (int row = 0; row < rows; ++row) {
            if (sameLayout) { // the common case: a scanline is already what the server wants
                std::memcpy(strip->data + static_cast<std::size_t>(row) * strip->stride,
                            picture.constScanLine(top + row), static_cast<std::size_t>(width) * 4);
                continue;
            }
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(top + row));
            for (std::uint32_t column = 0; column < width; ++column) {
                const QRgb c = line[column];
                xcb_image_put_pixel(strip, column, static_cast<std::uint32_t>(row),
                                    red.encode(qRed(c)) | green.encode(qGreen(c)) | blue.encode(qBlue(c)));
            }
        }
        xcb_image_put(x.get(), pixmap, gc, strip, 0, static_cast<std::int16_t>(top), 0);
        xcb_image_destroy(strip);
    }
    xcb_free_gc(x.get(), gc);
}

} // namespace

bool setRootWallpaper(const QString& pictureFile)
{
    XConnection x; // its own connection: the pixmap must outlive this program
    const xcb_visualtype_t* visual = x.ok() && x.screen() ? rootVisual(x.screen()) : nullptr;
    if (!visual || (visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR && visual->_class != XCB_VISUAL_CLASS_DIRECT_COLOR))
        return false;
    const xcb_screen_t& screen = *x.screen();
    const QSize size(screen.width_in_pixels, screen.height_in_pixels);
    QImageReader reader(pictureFile);
    reader.setScaledSize(size); // JPEG scales while decoding, much faster than afterwards
    QImage stretched = reader.read();
    if (stretched.isNull())
        return false;
    if (stretched.size() != size)
        stretched = stretched.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    stretched = std::move(stretched).convertToFormat(QImage::Format_RGB32);

    const xcb_pixmap_t pixmap = xcb_generate_id(x.get());
    xcb_create_pixmap(x.get(), screen.root_depth, pixmap, screen.root, screen.width_in_pixels, screen.height_in_pixels);
    putPicture(x, pixmap, stretched, *visual);

    // The previous root-setter's connection was kept only to hold its pixmap.
    const xcb_atom_t rootPixmap = x.atom("_XROOTPMAP_ID");
    const xcb_atom_t setterPixmap = x.atom("ESETROOT_PMAP_ID");
    const auto previous = x.property32(screen.root, setterPixmap, XCB_ATOM_PIXMAP);
    if (!previous.empty() && previous == x.property32(screen.root, rootPixmap, XCB_ATOM_PIXMAP))
        xcb_kill_client(x.get(), previous.front());

    xcb_change_window_attributes(x.get(), screen.root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_clear_area(x.get(), 0, screen.root, 0, 0, 0, 0);
    x.setProperty32(screen.root, rootPixmap, XCB_ATOM_PIXMAP, {pixmap});
    x.setProperty32(screen.root, setterPixmap, XCB_ATOM_PIXMAP, {pixmap});
    xcb_set_close_down_mode(x.get(), XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    x.sync();
    return x.ok();
}

WallpaperWorker::~WallpaperWorker()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void WallpaperWorker::request(const QString& pictureFile)
{
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        pending_ = pictureFile;
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
            first = true;
        }
    }
    if (first)
        startWhenIdle();
    changed_.notify_all();
}

void WallpaperWorker::startWhenIdle()
{
    QCoreApplication* app = QCoreApplication::instance();
    QAbstractEventDispatcher* loop = app ? app->eventDispatcher() : nullptr;
    if (!loop || QThread::currentThread() != app->thread()) {
        start();
        return;
    }
    // Idle once, then a moment more: the window manager is still putting the
    // desktop's first windows on the screen. A loop that never waits (one driven
    // by processEvents() alone) still gets it after the longest wait.
    QObject::connect(
        loop, &QAbstractEventDispatcher::aboutToBlock, &idleWatch_,
        [this] { QTimer::singleShot(kSettleTime, &idleWatch_, [this] { start(); }); }, Qt::SingleShotConnection);
    QTimer::singleShot(kLongestWait, &idleWatch_, [this] { start(); });
}

void WallpaperWorker::start()
{
    {
        std::lock_guard lock(mutex_);
        started_ = true;
    }
    changed_.notify_all();
}

void WallpaperWorker::finish()
{
    start();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_ && !busy_; });
}

void WallpaperWorker::run()
{
    // On Linux a thread's niceness is its own.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return (pending_ && started_) || stopping_; });
        if (!pending_)
            return; // stopping, with nothing left to do
        const QString file = *std::exchange(pending_, std::nullopt);
        busy_ = true;
        lock.unlock();
        setRootWallpaper(file);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

} // namespace platform::x11

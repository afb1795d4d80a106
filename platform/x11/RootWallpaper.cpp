#include "X11Backends.h"
#include "platform/JpegBands.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <xcb/randr.h>
#include <xcb/xcb_image.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <vector>

namespace platform::x11 {

namespace {

// Decoding and sending a screenful yields to the desktop's own start and input:
// the wallpaper may come a moment later, the panels should not.
constexpr int kWorkerNiceness = 10;
constexpr std::chrono::milliseconds kLongestWait{2000};
constexpr int kBandRows = 16; // 80 KB a band on a 1280-pixel-wide screen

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

// At most this many bytes go in one request.
std::uint32_t requestBytes(XConnection& x)
{
    return std::min<std::uint32_t>(xcb_get_maximum_request_length(x.get()), 1u << 20) * 4 - 64;
}

std::uint8_t bitsPerPixel(XConnection& x, std::uint8_t depth)
{
    for (auto f = xcb_setup_pixmap_formats_iterator(xcb_get_setup(x.get())); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth)
            return f.data->bits_per_pixel;
    return 0;
}

// Whether the server takes QImage's RGB32 rows (0xffRRGGBB in native byte order)
// as they are, as the usual 24-bit visual does on this machine.
bool takesRgb32Rows(XConnection& x, const xcb_visualtype_t& visual)
{
    return std::endian::native == std::endian::little && visual.red_mask == 0xff0000 && visual.green_mask == 0xff00 &&
           visual.blue_mask == 0xff && xcb_get_setup(x.get())->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST &&
           bitsPerPixel(x, x.screen()->root_depth) == 32;
}

// Sends rows already in the server's layout, straight from where they are, in
// requests small enough for the server.
void putRows(XConnection& x, xcb_pixmap_t pixmap, xcb_gcontext_t gc, QPoint at, int width, int top, int rows,
             const std::uint32_t* pixels)
{
    const auto rowBytes = static_cast<std::uint32_t>(width) * 4;
    const int perRequest = std::max<int>(1, static_cast<int>(requestBytes(x) / rowBytes));
    for (int done = 0; done < rows; done += perRequest) {
        const int count = std::min(perRequest, rows - done);
        xcb_put_image(x.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(count), static_cast<std::int16_t>(at.x()),
                      static_cast<std::int16_t>(at.y() + top + done), 0, x.screen()->root_depth,
                      static_cast<std::uint32_t>(count) * rowBytes,
                      reinterpret_cast<const std::uint8_t*>(pixels + static_cast<std::ptrdiff_t>(done) * width));
    }
}

// Sends a picture the server does not take as it is, in strips of its own layout,
// each small enough for one request.
void putConverted(XConnection& x, xcb_pixmap_t pixmap, xcb_gcontext_t gc, QPoint at, const QImage& picture,
                  const xcb_visualtype_t& visual)
{
    const Channel red(visual.red_mask), green(visual.green_mask), blue(visual.blue_mask);
    const auto width = static_cast<std::uint16_t>(picture.width());
    const std::uint8_t depth = x.screen()->root_depth;
    xcb_image_t* probe =
        xcb_image_create_native(x.get(), width, 1, XCB_IMAGE_FORMAT_Z_PIXMAP, depth, nullptr, 0, nullptr);
    const std::uint32_t stride = probe->stride;
    xcb_image_destroy(probe);
    const int stripRows = std::max<int>(1, static_cast<int>(requestBytes(x) / stride));

    for (int top = 0; top < picture.height(); top += stripRows) {
        const int rows = std::min(stripRows, picture.height() - top);
        xcb_image_t* strip = xcb_image_create_native(x.get(), width, static_cast<std::uint16_t>(rows),
                                                     XCB_IMAGE_FORMAT_Z_PIXMAP, depth, nullptr, 0, nullptr);
        for (int row = 0; row < rows; ++row) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(top + row));
            for (std::uint32_t column = 0; column < width; ++column) {
                const QRgb c = line[column];
                xcb_image_put_pixel(strip, column, static_cast<std::uint32_t>(row),
                                    red.encode(qRed(c)) | green.encode(qGreen(c)) | blue.encode(qBlue(c)));
            }
        }
        xcb_image_put(x.get(), pixmap, gc, strip, static_cast<std::int16_t>(at.x()),
                      static_cast<std::int16_t>(at.y() + top), 0);
        xcb_image_destroy(strip);
    }
}

// The picture stretched to `size` in QImage's RGB32; null when it cannot be read.
QImage readStretched(const QString& pictureFile, QSize size)
{
    QImageReader reader(pictureFile);
    reader.setScaledSize(size); // JPEG scales while decoding, much faster than afterwards
    QImage stretched = reader.read();
    if (stretched.isNull())
        return {};
    if (stretched.size() != size)
        stretched = stretched.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return std::move(stretched).convertToFormat(QImage::Format_RGB32);
}

// Draws the picture stretched over `area` of the pixmap. A JPEG made for the screen
// goes to the server band by band as it is decoded, so that no screenful is ever
// held here; any other picture is decoded whole first. False when it cannot be read.
bool drawPicture(XConnection& x, xcb_pixmap_t pixmap, const QString& pictureFile, const QRect& area,
                 const xcb_visualtype_t& visual)
{
    const QSize size = area.size();
    const QPoint at = area.topLeft();
    const xcb_gcontext_t gc = xcb_generate_id(x.get());
    xcb_create_gc(x.get(), gc, pixmap, 0, nullptr);
    const bool asTheyAre = takesRgb32Rows(x, visual);
    bool drawn = asTheyAre && readJpegInBands(pictureFile, size, QRect(QPoint(0, 0), size), kBandRows,
                                              [&](int top, int rows, const std::uint32_t* pixels) {
                                                  putRows(x, pixmap, gc, at, size.width(), top, rows, pixels);
                                              }) == BandedRead::Done;
    if (!drawn) { // a JPEG that broke off on the way is drawn again whole, as far as it goes
        const QImage picture = readStretched(pictureFile, size);
        drawn = !picture.isNull();
        if (drawn && asTheyAre)
            putRows(x, pixmap, gc, at, size.width(), 0, size.height(),
                    reinterpret_cast<const std::uint32_t*>(picture.constBits()));
        else if (drawn)
            putConverted(x, pixmap, gc, at, picture, visual);
    }
    xcb_free_gc(x.get(), gc);
    return drawn;
}

// The monitors' rectangles in the root window, as RandR 1.5 names them; the whole
// root where the server names none.
std::vector<QRect> monitorsOf(XConnection& x)
{
    const xcb_screen_t& screen = *x.screen();
    const QRect root(0, 0, screen.width_in_pixels, screen.height_in_pixels);
    std::vector<QRect> monitors;
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(x.get(), &xcb_randr_id);
    Reply<xcb_randr_query_version_reply_t> version(
        randr && randr->present
            ? xcb_randr_query_version_reply(x.get(), xcb_randr_query_version(x.get(), 1, 5), nullptr)
            : nullptr);
    if (version && (version->major_version > 1 || version->minor_version >= 5)) {
        Reply<xcb_randr_get_monitors_reply_t> listed(
            xcb_randr_get_monitors_reply(x.get(), xcb_randr_get_monitors(x.get(), screen.root, 1), nullptr));
        for (auto m = listed ? xcb_randr_get_monitors_monitors_iterator(listed.get())
                             : xcb_randr_monitor_info_iterator_t{};
             m.rem; xcb_randr_monitor_info_next(&m)) {
            const QRect monitor = QRect(m.data->x, m.data->y, m.data->width, m.data->height) & root;
            if (!monitor.isEmpty())
                monitors.push_back(monitor);
        }
    }
    if (monitors.empty())
        monitors.push_back(root);
    return monitors;
}

// Black where no monitor shows the root.
void clearPixmap(XConnection& x, xcb_pixmap_t pixmap)
{
    const xcb_screen_t& screen = *x.screen();
    const xcb_gcontext_t gc = xcb_generate_id(x.get());
    const std::uint32_t black = screen.black_pixel;
    xcb_create_gc(x.get(), gc, pixmap, XCB_GC_FOREGROUND, &black);
    const xcb_rectangle_t whole{0, 0, screen.width_in_pixels, screen.height_in_pixels};
    xcb_poly_fill_rectangle(x.get(), pixmap, gc, 1, &whole);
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
    const xcb_pixmap_t pixmap = xcb_generate_id(x.get());
    xcb_create_pixmap(x.get(), screen.root_depth, pixmap, screen.root, screen.width_in_pixels, screen.height_in_pixels);
    // Each monitor shows the whole picture, stretched to that monitor.
    const std::vector<QRect> monitors = monitorsOf(x);
    if (monitors.size() > 1 || monitors.front().size() != QSize(screen.width_in_pixels, screen.height_in_pixels))
        clearPixmap(x, pixmap);
    for (const QRect& monitor : monitors)
        if (!drawPicture(x, pixmap, pictureFile, monitor, *visual)) {
            xcb_free_pixmap(x.get(), pixmap);
            return false;
        }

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
    finish();
}

void WallpaperWorker::request(const QString& pictureFile)
{
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        pending_ = pictureFile;
        first = !std::exchange(requested_, true);
    }
    if (first)
        startWhenIdle();
    else
        setWhenFree();
}

void WallpaperWorker::startWhenIdle()
{
    QCoreApplication* app = QCoreApplication::instance();
    QAbstractEventDispatcher* loop = app ? app->eventDispatcher() : nullptr;
    if (!loop || QThread::currentThread() != app->thread()) {
        start();
        return;
    }
    // The program's windows shown so far are on the screen first, mapped by the window
    // manager and painted once: the loop idles after the turn that painted the last of
    // them. A loop that never waits (one driven by processEvents() alone) still gets
    // it after the longest wait.
    QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, &idleWatch_, [this, loop] {
        if (shownWindowsPainted()) {
            loop->disconnect(&idleWatch_);
            start();
        }
    });
    QTimer::singleShot(kLongestWait, &idleWatch_, [this] { start(); });
}

bool WallpaperWorker::shownWindowsPainted()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return true;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::ranges::all_of(windows, [](const QWindow* w) { return !w->isVisible() || w->isExposed(); });
}

void WallpaperWorker::start()
{
    {
        std::lock_guard lock(mutex_);
        started_ = true;
    }
    setWhenFree();
}

void WallpaperWorker::setWhenFree()
{
    {
        std::lock_guard lock(mutex_);
        if (!started_ || !pending_ || std::exchange(setting_, true))
            return;
    }
    work_.start([this](const OffThreadWork::Task&) { setLatest(); });
}

void WallpaperWorker::finish()
{
    start();
    work_.waitForDone();
}

void WallpaperWorker::setLatest()
{
    // On Linux a thread's niceness is its own.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
    for (;;) {
        QString file;
        {
            std::lock_guard lock(mutex_);
            if (!pending_) {
                setting_ = false;
                return;
            }
            file = *std::exchange(pending_, std::nullopt);
        }
        setRootWallpaper(file);
    }
}

} // namespace platform::x11

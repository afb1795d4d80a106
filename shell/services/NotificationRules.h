#pragma once
// The rules of the Desktop Notifications protocol (version 1.2) that need no bus
// and no window: which of a body's markup is kept, how the actions arrive, how
// long a notification stays, and the book of the notifications shown, which hands
// out their ids and replaces one in place.
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <map>
#include <optional>
#include <vector>

enum class Urgency { Low = 0, Normal = 1, Critical = 2 };

// Why a notification closed, as the NotificationClosed signal tells it.
enum class CloseReason : unsigned { Expired = 1, Dismissed = 2, ClosedByCall = 3, Undefined = 4 };

// The action a click on the popup itself stands for.
inline constexpr const char* kDefaultActionKey = "default";

struct NotificationAction {
    QString key;
    QString label;
    friend bool operator==(const NotificationAction&, const NotificationAction&) = default;
};

// The flat list of a Notify call, key and label in turn; a key without its label
// at the end is dropped.
std::vector<NotificationAction> actionPairs(const QStringList& flat);

// A body as rich text for a label: the protocol's markup subset (<b>, <i>, <u>) is
// kept, a link keeps its text and an image its alternative text, and everything
// else shows as the characters it is. Tags left open are closed at the end; a
// closing tag that closes nothing is dropped. Line breaks stay line breaks.
QString bodyAsRichText(const QString& body);

// How long a notification stays, in milliseconds; nullopt: until it is closed.
// A requested time of -1 leaves it to the server: critical ones stay, the others
// keep kDefaultExpiryMs; 0 means never; a positive time is kept.
inline constexpr int kDefaultExpiryMs = 6000;
std::optional<int> expiryOf(int requestedMs, Urgency urgency);

// The "urgency" hint (a byte), Normal when missing or unknown.
Urgency urgencyOf(const QVariantMap& hints);

// What a popup shows as its picture, by the protocol's order of precedence: the
// "image-data" hint (or its older spellings), the "image-path" hint, the call's
// app_icon, and the old "icon_data" hint last. A path or a "file://" address is a
// file; anything else is an icon's name.
struct NotificationPicture {
    QImage image;     // decoded pixels, when given as data
    QString file;     // a picture file
    QString iconName; // a themed icon's name
    bool isEmpty() const { return image.isNull() && file.isEmpty() && iconName.isEmpty(); }
};
NotificationPicture pictureOf(const QString& appIcon, const QVariantMap& hints);

// The raw image of an "image-data" hint: width, height, row stride, alpha, bits per
// sample, channels, and the bytes, RGB or RGBA. Null when the numbers do not fit
// the bytes.
QImage imageFromRaw(int width, int height, int rowStride, bool hasAlpha, int bitsPerSample, int channels,
                    const QByteArray& bytes);

struct Notification {
    unsigned id = 0;
    QString appName = {};
    QString summary = {};
    QString body = {}; // as rich text
    NotificationPicture picture = {};
    Urgency urgency = Urgency::Normal;
    std::vector<NotificationAction> actions = {};
    std::optional<int> expiryMs = {};
    bool resident = false; // stays after an action is invoked
};

// The notifications shown now, by id. Ids start at 1, rise, are never 0, and are
// never given to two notifications at once.
class NotificationBook {
public:
    // Places a notification and gives its id. A replaces_id of a notification shown
    // replaces it in place, keeping its id; one of a notification this book gave
    // out earlier but no longer shows comes back under that id, as a client that
    // replaces its own expired notification expects; any other gets a fresh id.
    struct Placed {
        unsigned id;
        bool replaced; // an earlier one shown under the id gave way to it
    };
    Placed place(unsigned replacesId, Notification notification);
    // Takes a notification off the book; false when it is not shown.
    bool remove(unsigned id);
    const Notification* find(unsigned id) const;
    const std::vector<unsigned>& ids() const { return order_; } // oldest first

private:
    unsigned freshId();

    std::map<unsigned, Notification> shown_;
    std::vector<unsigned> order_;
    unsigned lastGiven_ = 0;
};

// Where popups of the given sizes stand in `area` (the screen's part under the top
// panel), stacked down from its top right corner `gap` pixels apart, oldest on top:
// each one's top-left corner, or nullopt for those past the bottom, which wait
// until the ones above make room.
std::vector<std::optional<QPoint>> stackPlaces(const QRect& area, const std::vector<QSize>& sizes, int gap);

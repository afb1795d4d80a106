/*
 * Turns the raw arguments and hints of a notification into values a popup can show, and keeps the
 * list of those on display. The free functions hold no state, and unusable input gives a null or
 * default value, not an error. The urgency has to be read before the expiry, which depends on it.
 * The book keeps a map for lookup and a vector for age, and both must hold the same ids at all
 * times.
 */
#include "NotificationRules.h"

#include <QDBusArgument>
#include <QRect>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {
// The tags of the protocol's markup that a label shows as they are.
const QStringList kKeptTags = {QStringLiteral("b"), QStringLiteral("i"), QStringLiteral("u")};
// Tags whose text stays but whose own markup goes.
const QStringList kTextOnlyTags = {QStringLiteral("a"), QStringLiteral("img")};

// A tag at the place searched from, as XML writes one: its slash, its name and its
// attributes (quoted values may hold any character but their quote).
const QRegularExpression kTagPattern(QStringLiteral(
    R"re(\G<(/?)([A-Za-z]+)((?:\s+[A-Za-z_:][-\w:.]*(?:\s*=\s*(?:"[^"]*"|'[^']*'|[^\s"'<>]+))?)*)\s*/?>)re"));
// The entities rich text knows, which stay as they are.
const QRegularExpression
    kEntityPattern(QStringLiteral(R"(\G&(amp|lt|gt|quot|apos|#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6});)"));
const QRegularExpression kAltPattern(QStringLiteral(R"re(\balt\s*=\s*(?:"([^"]*)"|'([^']*)'))re"));

// Plain text for rich text: the characters as they are, entities kept.
QString escapedText(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('&')) {
            // The pattern is anchored at i, so an entity further on does not count: "AT&T &lt;"
            // becomes "AT&amp;T &lt;".
            const auto entity = kEntityPattern.match(text, i);
            if (entity.hasMatch()) {
                out += entity.captured();
                // One less than the entity's length, as the loop adds the last step itself.
                i += entity.capturedLength() - 1;
            } else {
                out += QStringLiteral("&amp;");
            }
        } else if (c == QLatin1Char('<')) {
            out += QStringLiteral("&lt;");
        } else if (c == QLatin1Char('>')) {
            out += QStringLiteral("&gt;");
        } else if (c == QLatin1Char('\n')) {
            // Only the line feed makes a break and carriage returns are dropped, so a CR LF pair
            // gives one break, not two.
            out += QStringLiteral("<br>");
        } else if (c != QLatin1Char('\r')) {
            out += c;
        }
    }
    return out;
}

// Closes open tags from the innermost outwards until the named one is closed, so the output stays
// properly nested. With b and i open, closing b writes "</i></b>". The name must be in the list,
// or every open tag would be closed.
void closeDownTo(QStringList& open, const QString& name, QString& out)
{
    while (!open.isEmpty()) {
        const QString last = open.takeLast();
        out += QStringLiteral("</%1>").arg(last);
        if (last == name)
            return;
    }
}

int intOf(const QDBusArgument& argument)
{
    // Each read moves the argument on to its next field, so the calls must follow the order of the
    // structure. The caller gives each its own statement, as C++ does not fix the order in which
    // function arguments are evaluated.
    int value = 0;
    argument >> value;
    return value;
}

// The (iiibiiay) structure of an image hint, as the bus delivers it.
QImage imageOfHint(const QVariant& hint)
{
    // A missing hint is an invalid variant and ends here too, as a null image.
    if (!hint.canConvert<QDBusArgument>())
        return {};
    const auto argument = hint.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::StructureType)
        return {};
    argument.beginStructure();
    const int width = intOf(argument);
    const int height = intOf(argument);
    const int stride = intOf(argument);
    bool alpha = false;
    argument >> alpha;
    const int bits = intOf(argument);
    const int channels = intOf(argument);
    QByteArray bytes;
    argument >> bytes;
    argument.endStructure();
    return imageFromRaw(width, height, stride, alpha, bits, channels, bytes);
}

// A path or file address names a picture file; anything else an icon's name.
void pictureFromName(const QString& name, NotificationPicture& picture)
{
    const QUrl url(name);
    if (url.isLocalFile())
        picture.file = url.toLocalFile();
    else if (name.startsWith(QLatin1Char('/')))
        picture.file = name;
    else
        picture.iconName = name;
}
} // namespace

std::vector<NotificationAction> actionPairs(const QStringList& flat)
{
    std::vector<NotificationAction> actions;
    // Five strings give the pairs at 0 and 2; at 4 the test 5 < 5 fails.
    for (qsizetype i = 0; i + 1 < flat.size(); i += 2)
        actions.push_back({flat[i], flat[i + 1]});
    return actions;
}

QString bodyAsRichText(const QString& body)
{
    QString out;
    QStringList open;
    // Start of the text that has been scanned but not yet written; it is escaped as one run when a
    // known tag or the end is reached.
    qsizetype plainFrom = 0;
    qsizetype i = 0;
    while (i < body.size()) {
        const auto tag = body[i] == QLatin1Char('<') ? kTagPattern.match(body, i) : QRegularExpressionMatch();
        const QString name = tag.hasMatch() ? tag.captured(2).toLower() : QString();
        // No match gives an empty name, which is in neither list. Such a character, or the "<" of
        // an unknown tag, stays in the plain run and is escaped later: "<q>" comes out as
        // "&lt;q&gt;".
        if (!kKeptTags.contains(name) && !kTextOnlyTags.contains(name)) {
            ++i;
            continue;
        }
        out += escapedText(body.mid(plainFrom, i - plainFrom));
        const bool closing = !tag.captured(1).isEmpty();
        if (name == QLatin1String("img") && !closing) {
            const auto alt = kAltPattern.match(tag.captured(3));
            // Only the group of the quote style used has text, so joining both gives the value;
            // without an alt attribute both are empty.
            out += escapedText(alt.captured(1) + alt.captured(2));
        } else if (kKeptTags.contains(name)) {
            if (!closing) {
                // The tag is written from its bare name, which drops any attributes it had.
                out += QStringLiteral("<%1>").arg(name);
                open.append(name);
            } else if (open.contains(name)) {
                // For "<b>x<i>y</b>z</i>" this writes "</i></b>" at the first closing tag; i is
                // then no longer open, so the last tag is dropped and z stays plain.
                closeDownTo(open, name, out);
            }
        }
        i = plainFrom = i + tag.capturedLength();
    }
    out += escapedText(body.mid(plainFrom));
    while (!open.isEmpty())
        out += QStringLiteral("</%1>").arg(open.takeLast());
    return out;
}

std::optional<int> expiryOf(int requestedMs, Urgency urgency)
{
    if (requestedMs > 0)
        return requestedMs;
    // Any negative time gets here, not just -1. A positive time was returned above, so even a
    // critical notification expires when its sender asked for it.
    if (requestedMs == 0 || urgency == Urgency::Critical)
        return std::nullopt;
    return kDefaultExpiryMs;
}

Urgency urgencyOf(const QVariantMap& hints)
{
    const QVariant hint = hints.value(QStringLiteral("urgency"));
    bool ok = false;
    const int value = hint.toInt(&ok);
    // The range is checked before the cast, so the enum only ever holds a named value.
    if (!ok || value < static_cast<int>(Urgency::Low) || value > static_cast<int>(Urgency::Critical))
        return Urgency::Normal;
    return static_cast<Urgency>(value);
}

QImage imageFromRaw(int width, int height, int rowStride, bool hasAlpha, int bitsPerSample, int channels,
                    const QByteArray& bytes)
{
    constexpr int kSampleBits = 8;
    // The alpha flag picks the pixel format below, so a channel count that disagrees with it is
    // refused.
    const int expectedChannels = hasAlpha ? 4 : 3;
    if (width <= 0 || height <= 0 || bitsPerSample != kSampleBits || channels != expectedChannels ||
        rowStride < width * channels)
        return {};
    // The last row need not carry its padding.
    const qint64 needed = qint64(rowStride) * (height - 1) + qint64(width) * channels;
    // Reckoned in 64 bits, as stride times rows can pass the range of an int. For 10 by 2 RGB
    // pixels with a stride of 32, 32 + 30 = 62 bytes are enough.
    if (bytes.size() < needed)
        return {};
    const QImage view(reinterpret_cast<const uchar*>(bytes.constData()), width, height, rowStride,
                      hasAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    return view.copy(); // the bytes go with the call
}

NotificationPicture pictureOf(const QString& appIcon, const QVariantMap& hints)
{
    NotificationPicture picture;
    for (const char* key : {"image-data", "image_data"}) {
        picture.image = imageOfHint(hints.value(QLatin1String(key)));
        // Image data that cannot be decoded does not end the search; the next source is tried.
        if (!picture.image.isNull())
            return picture;
    }
    for (const char* key : {"image-path", "image_path"}) {
        const QString path = hints.value(QLatin1String(key)).toString();
        // A path that is given ends the search here, whether or not it can be loaded later.
        if (!path.isEmpty()) {
            pictureFromName(path, picture);
            return picture;
        }
    }
    if (!appIcon.isEmpty()) {
        pictureFromName(appIcon, picture);
        return picture;
    }
    picture.image = imageOfHint(hints.value(QStringLiteral("icon_data")));
    return picture;
}

unsigned NotificationBook::freshId()
{
    do
        ++lastGiven_;
    while (lastGiven_ == 0 || shown_.contains(lastGiven_)); // round past the top, never 0
    return lastGiven_;
}

NotificationBook::Placed NotificationBook::place(unsigned replacesId, Notification notification)
{
    if (replacesId != 0 && shown_.contains(replacesId)) {
        notification.id = replacesId;
        // The order list is left alone, so a replacement keeps its place in the stack.
        shown_[replacesId] = std::move(notification);
        return {replacesId, true};
    }
    // With 5 as the last id given, a request for 3, no longer shown, gets 3 back, while one for 9
    // gets the fresh id 6. An id that comes back joins the end of the order as the newest.
    const unsigned id = replacesId != 0 && replacesId <= lastGiven_ ? replacesId : freshId();
    notification.id = id;
    shown_.emplace(id, std::move(notification));
    order_.push_back(id);
    return {id, false};
}

bool NotificationBook::remove(unsigned id)
{
    if (shown_.erase(id) == 0)
        return false;
    std::erase(order_, id);
    return true;
}

const Notification* NotificationBook::find(unsigned id) const
{
    // The pointer stays good while other entries come and go, but not after this id is removed; a
    // replacement changes what it points to.
    const auto it = shown_.find(id);
    return it == shown_.end() ? nullptr : &it->second;
}

std::vector<std::optional<QPoint>> stackPlaces(const QRect& area, const std::vector<QSize>& sizes, int gap)
{
    std::vector<std::optional<QPoint>> places;
    int top = area.top() + gap;
    bool full = false;
    for (const QSize& size : sizes) {
        // Once one does not fit, all later ones wait too, so a small newer popup cannot pass an
        // older one. QRect's bottom and right are the last pixels inside, hence the + 1: with a
        // right of 1919, a gap of 6 and a width of 320, x is 1594.
        full = full || top + size.height() > area.bottom() + 1;
        if (full) {
            places.emplace_back(std::nullopt);
            continue;
        }
        places.emplace_back(QPoint(area.right() + 1 - gap - size.width(), top));
        top += size.height() + gap;
    }
    return places;
}

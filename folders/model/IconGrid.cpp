#include "IconGrid.h"

#include <QCollator>
#include <QLocale>
#include <QHash>
#include <QRect>

#include <algorithm>
#include <memory>
#include <utility>

CaptionMeasure rememberingMeasure(CaptionMeasure measure)
{
    constexpr qsizetype kRememberedNames = 8192;
    auto widths = std::make_shared<QHash<QString, int>>();
    return [measure = std::move(measure), widths](const QString& text) {
        if (const auto known = widths->constFind(text); known != widths->cend())
            return *known;
        // At the limit the next unknown name empties the table and becomes its first entry.
        if (widths->size() >= kRememberedNames)
            widths->clear();
        const int width = measure(text);
        widths->insert(text, width);
        return width;
    };
}

CaptionMeasure characterSumMeasure(CharacterAdvance advance, CaptionMeasure whole)
{
    constexpr char16_t kFirstShaped = 0x300; // the combining diacritical marks
    // Filled in as characters are met: asking a font for characters it lacks looks
    // through the fallback fonts, which costs more than most folders' names together.
    struct Advances {
        std::vector<double> width = std::vector<double>(kFirstShaped);
        std::vector<bool> known = std::vector<bool>(kFirstShaped);
    };
    auto advances = std::make_shared<Advances>();
    return [advances, advance = std::move(advance), whole = std::move(whole)](const QString& text) {
        double width = 0;
        for (const QChar c : text) {
            const char16_t code = c.unicode();
            if (code >= kFirstShaped)
                return whole(text);
            if (!advances->known[code]) {
                advances->width[code] = advance(c);
                advances->known[code] = true;
            }
            width += advances->width[code];
        }
        return qRound(width);
    };
}

IconGrid::IconGrid(const GridVariant& variant, QSize windowSize, CaptionMeasure measure, ListingOrder order)
    : variant_(variant),
      order_(order),
      windowSize_(windowSize),
      measure_(std::move(measure)),
      pairs_(static_cast<std::size_t>(variant.pairsAtStart))
{
}

QPoint IconGrid::captionPos(int i) const
{
    const QPoint picture = pair(i).picture;
    return {picture.x(), picture.y() + variant_.captionTop - variant_.pictureTop};
}

void IconGrid::beginListing()
{
    ++listingNumber_;
    for (IconPair& pair : pairs_) {
        pair.visible = false;
        // A highlight belongs to an entry, not to the pair that happened to show it.
        pair.selected = false;
    }
    count_ = 0;
    pagedBy_ = 0;
    listingCursor_ = {};
}

void IconGrid::add(const QString& name, platform::EntryType type, std::uint8_t origin)
{
    if (static_cast<std::size_t>(count_) == pairs_.size())
        pairs_.emplace_back();
    IconPair& pair = pairs_[static_cast<std::size_t>(count_)];
    pair.caption = name;
    pair.captionWidth = measure_(name);
    pair.type = type;
    pair.origin = origin;
    pair.icon = iconFor(name, type);
    pair.visible = true;
    place(pair, listingCursor_, windowSize_.width());
    ++count_;
}

// Sort keys are made once per name: comparing them is far quicker than comparing
// the names through the collator at every step.
void IconGrid::endListing()
{
    if (order_ == ListingOrder::AsListed || count_ < 2)
        return;
    // The C locale has no collation of its own: Qt would compare code points and
    // numbers as text ("Zeta" before "alpha", "file10" before "file2"). Its users
    // get the neutral order, which English keeps.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator(locale);
    collator.setNumericMode(true);
    struct Keyed {
        bool file;
        QCollatorSortKey key;
        IconPair pair;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<std::size_t>(count_));
    for (IconPair& pair : std::span(pairs_).first(static_cast<std::size_t>(count_)))
        keyed.push_back({pair.icon != Icon::Folder, collator.sortKey(pair.caption), std::move(pair)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.file != b.file)
            return b.file;
        return a.key.compare(b.key) < 0;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        pairs_[i] = std::move(keyed[i].pair);
    placeAll(windowSize_.width());
}

IconGrid::ShownPlace IconGrid::shownPlace() const
{
    ShownPlace place{.selected = std::nullopt, .rowsPaged = -pagedBy_ / kRowStep};
    for (const IconPair& pair : inUse())
        if (pair.selected)
            place.selected = pair.caption;
    return place;
}

void IconGrid::returnTo(const ShownPlace& place)
{
    if (count_ == 0)
        return;
    if (place.selected)
        for (int i = 0; i < count_; ++i)
            if (pairs_[static_cast<std::size_t>(i)].caption == *place.selected)
                select(i);
    const int lastRow = (pairs_[static_cast<std::size_t>(count_ - 1)].picture.y() - variant_.pictureTop) / kRowStep;
    if (const int rows = std::min(place.rowsPaged, lastRow); rows != 0)
        pageRows(rows);
}

void IconGrid::renamePair(int i, const QString& caption)
{
    IconPair& pair = pairs_[static_cast<std::size_t>(i)];
    pair.caption = caption;
    pair.captionWidth = measure_(caption);
}

// Columns step right from the first column; a caption that would cross the limit
// starts the next row. The caption's own width decides, not the picture's.
void IconGrid::place(IconPair& pair, Cursor& cursor, int limit) const
{
    int left = kFirstColumn + kColumnStep * cursor.column;
    // With a limit of 640, column 3 starts at 500: a 140 wide caption stays, a 141 wide one wraps.
    // The width is not tested again after wrapping, so an overlong caption runs past the limit.
    if (left + pair.captionWidth > limit) {
        ++cursor.row;
        cursor.column = 0;
        left = kFirstColumn;
    }
    pair.picture = {left, variant_.pictureTop + kRowStep * cursor.row};
    ++cursor.column;
}

void IconGrid::placeAll(int limit)
{
    pagedBy_ = 0;
    Cursor cursor;
    for (int i = 0; i < count_; ++i)
        place(pairs_[static_cast<std::size_t>(i)], cursor, limit);
}

bool IconGrid::endsBelowStatusStrip(const IconPair& pair, int allowance) const
{
    // In a folder window 410 high the strip starts at 384. Row 2 ends at 390, so it is hidden with
    // no allowance and shown with 10.
    return pair.picture.y() + kPictureSize > statusStripTop() + allowance;
}

void IconGrid::applyCreationRule()
{
    for (int i = 0; i < count_; ++i) {
        IconPair& pair = pairs_[static_cast<std::size_t>(i)];
        pair.visible = !endsBelowStatusStrip(pair, 0);
    }
}

void IconGrid::activated()
{
    // Only ever shows pairs: those paged up behind the toolbar keep their state, those below the
    // status strip become visible.
    for (int i = 0; i < count_; ++i) {
        IconPair& pair = pairs_[static_cast<std::size_t>(i)];
        if (pair.picture.y() > kToolbarBottom)
            pair.visible = true;
    }
}

void IconGrid::hideAll()
{
    for (int i = 0; i < count_; ++i)
        pairs_[static_cast<std::size_t>(i)].visible = false;
}

// Paging has no limits: the grid may move past its last row or below its first.
// Pairs under the status strip stay shown; the strip covers them.
void IconGrid::shiftRows(int dy)
{
    for (int i = 0; i < count_; ++i) {
        IconPair& pair = pairs_[static_cast<std::size_t>(i)];
        pair.picture.ry() += dy;
        pair.visible = pair.picture.y() >= kToolbarBottom;
    }
    pagedBy_ += dy;
}

void IconGrid::nextRow()
{
    shiftRows(-kRowStep);
}

void IconGrid::previousRow()
{
    shiftRows(kRowStep);
}

void IconGrid::firstRow()
{
    if (count_ > 0)
        shiftRows(variant_.pictureTop - pairs_.front().picture.y());
}

void IconGrid::lastRow()
{
    if (count_ > 0)
        shiftRows(variant_.pictureTop - pairs_[static_cast<std::size_t>(count_ - 1)].picture.y());
}

void IconGrid::pageRows(int rows)
{
    shiftRows(-rows * kRowStep);
}

// One pass over the pairs: each is shown or hidden against the new size, from
// where it stood before (placed after the resize) or from its new place (placed
// before it, to the old width).
void IconGrid::gripMoved(std::optional<QSize> newSize)
{
    const bool placedBefore = variant_.gripPlacing == GripPlacing::BeforeResize;
    const int oldLimit = windowSize_.width() - kRelayoutMargin;
    if (newSize)
        windowSize_ = *newSize;
    const int limit = placedBefore ? oldLimit : windowSize_.width() - kRelayoutMargin;
    pagedBy_ = 0;
    Cursor cursor;
    for (int i = 0; i < count_; ++i) {
        IconPair& pair = pairs_[static_cast<std::size_t>(i)];
        if (placedBefore)
            place(pair, cursor, limit);
        pair.visible = !endsBelowStatusStrip(pair, variant_.gripAllowance);
        if (!placedBefore)
            place(pair, cursor, limit);
    }
}

void IconGrid::resized(QSize newSize)
{
    windowSize_ = newSize;
    // The limit is narrower than in add(): at width 800 a caption ending at 790 fits when listed
    // but wraps here.
    placeAll(windowSize_.width() - kRelayoutMargin);
}

void IconGrid::select(int i)
{
    // A number that is not in use, such as -1, clears the highlight.
    for (int j = 0; j < count_; ++j)
        pairs_[static_cast<std::size_t>(j)].selected = (j == i);
}

IconGrid::Range IconGrid::pairsReaching(int top, int bottom) const
{
    // A caption ends within its picture's height; a row more spares a large font.
    constexpr int kReach = kPictureSize + kRowStep;
    const auto begin = pairs_.begin();
    const auto end = begin + count_;
    const auto above = [](const IconPair& pair, int y) { return pair.picture.y() < y; };
    // For a band from 300 to 301 the search starts at 100, so the row at 80 is skipped and those
    // at 190 and 300 are returned.
    const auto first = std::lower_bound(begin, end, top - kReach, above);
    const auto last = std::lower_bound(first, end, bottom, above);
    return {static_cast<int>(first - begin), static_cast<int>(last - begin)};
}

std::optional<int> IconGrid::pairAt(QPoint point) const
{
    if (point.y() < kToolbarBottom || point.y() >= statusStripTop())
        return std::nullopt;
    // Narrows the search to a few rows; the exact picture rectangle then decides, so a point
    // between pictures finds nothing.
    const Range near = pairsReaching(point.y(), point.y() + 1);
    for (int i = near.first; i < near.last; ++i) {
        const IconPair& pair = pairs_[static_cast<std::size_t>(i)];
        if (pair.visible && QRect(pair.picture, QSize(kPictureSize, kPictureSize)).contains(point))
            return i;
    }
    return std::nullopt;
}

#pragma once
// The icon pairs of a folder or Trash window: light records (a picture with its
// caption below it), one per entry of the folder, made once and reused by every
// listing, with the rules that place them in the grid and show or hide them. The
// view draws the records and hit-tests them; nothing here is a widget.
#include "IconTable.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// When a move of the right-edge grip places the grid again: before the window
// takes its new size (the pairs keep to the old width) or after it.
enum class GripPlacing : std::uint8_t { BeforeResize, AfterResize };

// The differences between the folder windows' grid and the Trash's.
struct GridVariant {
    int pairsAtStart;  // pairs made at creation, reused by every listing; a longer one adds more
    int pictureTop;    // top of the pictures of row 0
    int captionTop;    // top of the captions of row 0
    int gripAllowance; // how far below the status strip a picture may end while the grip moves
    GripPlacing gripPlacing;
};

inline constexpr GridVariant kFolderGrid{.pairsAtStart = 1001,
                                         .pictureTop = 80,
                                         .captionTop = 140,
                                         .gripAllowance = 10,
                                         .gripPlacing = GripPlacing::AfterResize};
inline constexpr GridVariant kTrashGrid{.pairsAtStart = 101,
                                        .pictureTop = 70,
                                        .captionTop = 130,
                                        .gripAllowance = 0,
                                        .gripPlacing = GripPlacing::BeforeResize};

// One entry on screen. The caption starts at the picture's left edge. The members
// go from the widest down, so that no padding lies between them: paging and the
// grip go over every record.
struct IconPair {
    QString caption;      // the entry's name exactly as the folder enumeration gave it
    QPoint picture;       // the picture's top-left corner in the window
    int captionWidth = 0; // the caption's own width, measured from its text
    platform::EntryType type;
    Icon icon = Icon::Unknown;
    // Which of the folders of a listing of several (the Trashes) the entry is in.
    std::uint8_t origin = 0;
    bool visible : 1 = false;
    bool selected : 1 = false;
};

// The order of a listing: as the file system gives the entries (the program
// folder's own tree), or folders first, then files, each in the user's locale's
// natural order ("file2" before "file10"), as on the user's own files.
enum class ListingOrder : std::uint8_t { AsListed, FoldersFirstNatural };

// Measures a caption's width in pixels for its text.
using CaptionMeasure = std::function<int(const QString&)>;

// The same measure remembering the widths it gave, so listing a folder again (after
// a Paste, a Remove, Back) does not measure its names again. Copies share one memory,
// which is forgotten whole when it grows past a few folders' worth of names.
CaptionMeasure rememberingMeasure(CaptionMeasure measure);

// Measures a caption as the sum of its characters' advances where that is exact and
// fast: text below U+0300 (Latin and its neighbours, no combining marks), drawn
// without kerning, needs no shaping, so a table of advances, each asked of `advance`
// once when its character is first met, serves a folder of any size. Other text
// goes to `whole`. Copies share the table.
using CharacterAdvance = std::function<double(QChar)>;
CaptionMeasure characterSumMeasure(CharacterAdvance advance, CaptionMeasure whole);

class IconGrid {
public:
    // Every picture keeps the default picture size; the icon is drawn from its top-left.
    static constexpr int kPictureSize = 90;
    static constexpr int kColumnStep = 150;
    static constexpr int kRowStep = 110;
    static constexpr int kFirstColumn = 50;
    // Re-placing after a resize keeps this much room at the right edge.
    static constexpr int kRelayoutMargin = 20;
    // The toolbar strip ends here; the status strip starts this far above the window's bottom.
    static constexpr int kToolbarBottom = 50;
    static constexpr int kStatusStripFromBottom = 26;

    IconGrid(const GridVariant& variant, QSize windowSize, CaptionMeasure measure,
             ListingOrder order = ListingOrder::AsListed);

    const GridVariant& variant() const { return variant_; }
    // Pairs 0 to count() - 1 hold the entries of the last listing.
    int count() const { return count_; }
    // Which listing the pairs show: every listing has a new number, so whatever was
    // pointed at in an earlier one can tell it no longer applies.
    int listingNumber() const { return listingNumber_; }
    std::span<const IconPair> inUse() const { return {pairs_.data(), static_cast<std::size_t>(count_)}; }
    // Any pair, also one not in use (the view draws only visible ones).
    const IconPair& pair(int i) const { return pairs_[static_cast<std::size_t>(i)]; }
    bool inUse(int i) const { return i >= 0 && i < count_; }
    QPoint captionPos(int i) const;

    QSize windowSize() const { return windowSize_; }
    int statusStripTop() const { return windowSize_.height() - kStatusStripFromBottom; }

    // Listing: hides every pair, then takes the entries in order, shown and placed
    // with the window width as the limit. Every entry gets a pair. endListing()
    // puts the pairs in the grid's order and places them again where that order
    // is not the file system's.
    void beginListing();
    void add(const QString& name, platform::EntryType type = {}, std::uint8_t origin = 0);
    void endListing();

    // Where the user is in the listing: the selected entry's name and the rows
    // paged past the first. A new listing of the same folder returns to it where
    // it still makes sense: the entry selected if it is still there, the page at
    // most at the last row.
    struct ShownPlace {
        std::optional<QString> selected;
        int rowsPaged = 0;
    };
    ShownPlace shownPlace() const;
    void returnTo(const ShownPlace& place);

    // Re-measures and renames one pair in place; it keeps its picture and place.
    void renamePair(int i, const QString& caption);

    // The visibility rules, each over the pairs in use.
    void applyCreationRule(); // hidden when the picture ends below the status strip's top
    void activated();         // shown when the picture starts below the toolbar
    void hideAll();           // close and minimize
    void nextRow();           // every pair one row up
    void previousRow();       // every pair one row down
    // Paging in one step: the first row, or the last one, moved to where a listing
    // puts the first row; shown and hidden as by "Next >".
    void firstRow();
    void lastRow();
    // Pages `rows` rows on at once (back where negative), as that many "Next >" would.
    void pageRows(int rows);
    // A pointer move over the right-edge grip; `newSize` when the grip is held. The
    // grid is placed again from the first row, which also undoes paging.
    void gripMoved(std::optional<QSize> newSize);
    // Enlarge and restore: the window takes the size and the grid is placed again;
    // visibility is kept.
    void resized(QSize newSize);

    // Highlights the pair and no other pair in use.
    void select(int i);

    // Pairs first to last - 1 are all the pairs in use whose picture or caption may
    // reach into the band from `top` to `bottom`: pairs lie in index order row by row.
    struct Range {
        int first;
        int last;
    };
    Range pairsReaching(int top, int bottom) const;

    // The pair whose shown picture is under the point, if any. Pictures never
    // overlap each other, captions take no clicks, and the toolbar and status
    // strips lie above every pair.
    std::optional<int> pairAt(QPoint point) const;

private:
    struct Cursor {
        int row = 0;
        int column = 0;
    };
    void place(IconPair& pair, Cursor& cursor, int limit) const;
    void placeAll(int limit);
    void shiftRows(int dy);
    bool endsBelowStatusStrip(const IconPair& pair, int allowance) const;

    GridVariant variant_;
    ListingOrder order_;
    QSize windowSize_;
    CaptionMeasure measure_;
    std::vector<IconPair> pairs_;
    int count_ = 0;
    int listingNumber_ = 0;
    int pagedBy_ = 0; // how far paging moved the pairs since they were last placed
    Cursor listingCursor_;
};

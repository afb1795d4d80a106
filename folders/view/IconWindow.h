#pragma once
// What the folder windows and the Trash share around their icon pairs: the one
// view that draws them, paging with "< Prev" and "Next >", the right-edge grip,
// enlarge and restore placing the grid again, selection, and the visibility rules
// of showing, closing and minimizing. Past "< Prev" and "Next >", the wheel pages
// a row a notch, Page Up and Page Down a row a key, and Home and End go to the
// first and the last row at once. The arrow keys move the selection, the same one
// a click makes; the other keys of the icon windows go to the window's own rules.
#include "base/frame/FramedWindow.h"
#include "folders/model/GridSelection.h"
#include "folders/model/IconGrid.h"
#include "folders/model/IconKey.h"
#include "folders/model/ProgramFile.h"
#include "folders/model/TransferPlan.h"

#include <optional>

class EventLabel;
class FolderWatch;
class FrameGrip;
class IconView;

class IconWindow : public FramedWindow {
    Q_OBJECT
public:
    IconWindow(WindowId id, DesktopSession& session);

    IconView* view() const { return view_; }
    EventLabel* previousLink() const { return previous_; }
    EventLabel* nextLink() const { return next_; }
    FrameGrip* grip() const { return grip_; }

    // What a Paste asks before it writes over a file: the question box, unless a
    // test gives its answer here.
    void setReplaceQuestion(AskReplace ask) { askReplace_ = std::move(ask); }
    // What opening a program asks before it runs: the question box, unless a test
    // gives its answer here.
    void setRunQuestion(AskRun ask) { askRun_ = std::move(ask); }

protected:
    const AskReplace& replaceQuestion() const { return askReplace_; }
    // How the listings are ordered: the program folder's fixed tree as the file
    // system gives it, the user's own files sorted as file managers sort them.
    ListingOrder listingOrder();
    // Hands a file to the host (as its file system names it): a document opens
    // with the user's program for its type, or else with the desktop's own (the
    // Memo for text, the browser for HTML, the Album for pictures), and raises
    // EError when nothing opens it; a program runs only when the user says so.
    // `path`: the file as the window writes it, for the Album and the error.
    void openOnHost(const QString& pathOnHost, const QString& path);
    // Hands a picture to the Album and shows the Album.
    void showInAlbum(const QString& path, const QString& pathOnHost);
    // Builds the body over `grid`, which lives as long as the window. `helpFollows`:
    // the grip and enlarge move "Help" with the right edge.
    void buildBody(IconGrid& grid, bool helpFollows);
    // After every listing: draws the new pairs and loads their pictures (raising
    // for a missing picture file), and follows the folders listed on disk.
    void listed(const QStringList& folders);
    // Lists the window's folders again, from a change on disk or F5, keeping the
    // selection and the page where they still make sense. False when the window
    // cannot take a new listing just now.
    virtual bool listAgain() = 0;

    void placeOwnControls(bool enlarged) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A key past the selection's moves and paging, for the selected pair if any;
    // false when the window has nothing for it.
    virtual bool actOnKey(IconKey key, std::optional<int> selected)
    {
        (void)key;
        (void)selected;
        return false;
    }
    // Gives the keys to the view, as after the window's own text field is done.
    void focusView();
    // Selects the pair and pages it onto the page, so the entry the keys are on shows.
    void focusPair(int pair);

private:
    GridSelection selection() { return {*grid_, captionHeightOfView()}; }
    int captionHeightOfView() const;
    void selectPair(int pair);
    bool takeKey(IconKey key);
    void moveSelection(GridMove move);
    void placePagingLinks();
    void placeHelp(int left);
    void page(bool next);
    void pageTo(bool last);
    void openDocument(const QString& pathOnHost, const QString& path);
    void showProgram(WindowId program);

    IconGrid* grid_ = nullptr;
    IconView* view_ = nullptr;
    EventLabel* previous_ = nullptr;
    EventLabel* next_ = nullptr;
    FrameGrip* grip_ = nullptr;
    FolderWatch* watch_ = nullptr;
    bool helpFollows_ = false;
    AskReplace askReplace_;
    AskRun askRun_;
};

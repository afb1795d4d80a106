#pragma once
// The Album, a viewer of the pictures folder: the list of its entries, one picture
// stretched over a fixed view, previous and next buttons. On activation it shows the
// picture a folder window handed over, or else the folder's first entry. Left and
// Right are the previous and next buttons.
//
// Pictures are decoded off the interface thread, one at a time, with a busy pointer
// over the window meanwhile; the view keeps what it shows until the next picture is
// there. A picture asked for while another is decoded waits for it, and only the
// one asked for last is shown: the ones passed over on the way are dropped.
#include "AlbumBrowser.h"
#include "base/core/OffThreadWork.h"
#include "base/frame/FramedWindow.h"
#include "base/widgets/Guard.h"
#include "graphics/PictureFile.h"

class QListWidget;
class Picture;

class AlbumWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit AlbumWindow(DesktopSession& session);

    const AlbumBrowser& browser() const { return browser_; }
    Picture* view() const { return built(view_); }
    QListWidget* list() const { return built(list_); }
    Picture* previousButton() const { return built(previous_); }
    Picture* nextButton() const { return built(next_); }
    // A picture is being decoded for the view.
    bool busy() const { return decoding_; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void buildOwnContents() override;

private:
    void activated();
    void picked(int row);
    void stepNext();
    void stepPrevious();
    void refreshList();
    void selectRow(int row);
    // Asks for the file to be shown in the view, once decoded.
    void showPicture(const std::optional<QString>& file);
    void decodeWaiting();
    // A failure raises EError and keeps the old picture.
    void decoded(const QString& file, const PictureRead& read);

    AlbumBrowser browser_;
    Picture* view_ = nullptr;
    QListWidget* list_ = nullptr;
    Picture* previous_ = nullptr;
    Picture* next_ = nullptr;
    ActivationHandler activation_;
    OffThreadWork decodingWork_;
    bool decoding_ = false;
    std::optional<QString> waiting_; // asked for while another picture is decoded
};

#pragma once
// The Album, a viewer of the pictures folder: the list of its entries, one picture
// stretched over a fixed view, previous and next buttons. On activation it shows the
// picture a folder window handed over, or else the folder's first entry. Left and
// Right are the previous and next buttons.
#include "AlbumBrowser.h"
#include "base/frame/FramedWindow.h"
#include "base/widgets/Guard.h"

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
    // Loads the file into the view; a failure raises EError and keeps the old picture.
    void showPicture(const std::optional<QString>& file);

    AlbumBrowser browser_;
    Picture* view_ = nullptr;
    QListWidget* list_ = nullptr;
    Picture* previous_ = nullptr;
    Picture* next_ = nullptr;
    ActivationHandler activation_;
};

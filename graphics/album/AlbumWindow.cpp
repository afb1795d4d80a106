#include "AlbumWindow.h"

#include "base/core/Places.h"
#include "base/core/TextFile.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Picture.h"
#include "base/widgets/ArtPictures.h"
#include "data/artwork/ArtPaths.h"

#include <QEvent>
#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QSignalBlocker>

#include <utility>

namespace {
// Its size is also the decoding limit in showPicture. A picture wider or taller than this is
// decoded at exactly 600 x 450, so 1200 x 300 loses its proportions, which the stretching view
// would change anyway; 400 x 300 is decoded at its own size.
constexpr QRect kView{8, 56, 600, 450};
constexpr QRect kList{616, 56, 168, 320};
constexpr QRect kPrevious{632, 392, 64, 64};
constexpr QRect kNext{704, 392, 64, 64};
} // namespace

AlbumWindow::AlbumWindow(DesktopSession& session)
    : FramedWindow(WindowId::Album, session),
      browser_(session.places().folder(PlaceFolder::Pictures))
{
}

void AlbumWindow::buildOwnContents()
{
    // Whatever its proportions, a picture fills the view exactly.
    view_ = new Picture(this, Picture::Fit::Stretch);
    view_->setGeometry(kView);
    list_ = new QListWidget(this);
    list_->setGeometry(kList);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAccessibleName(QStringLiteral("Pictures"));
    list_->setFocus(); // Up and Down in the opened window go through the list
    previous_ = new Picture(this);
    previous_->setPicture(artPixmap(art::kAlbumPrevious));
    previous_->setGeometry(kPrevious);
    previous_->makeControl({.name = QStringLiteral("Previous")});
    next_ = new Picture(this);
    next_->setPicture(artPixmap(art::kAlbumNext));
    next_->setGeometry(kNext);
    next_->makeControl({.name = QStringLiteral("Next")});

    bindEvent(list_, &QListWidget::currentRowChanged, this, &AlbumWindow::picked);
    bindEvent(next_, &EventLabel::clicked, this, &AlbumWindow::stepNext);
    bindEvent(previous_, &EventLabel::clicked, this, &AlbumWindow::stepPrevious);
}

void AlbumWindow::changeEvent(QEvent* event)
{
    FramedWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activation_.activated(*this, [this] { activated(); });
}

void AlbumWindow::keyPressEvent(QKeyEvent* event)
{
    // The list leaves Left and Right to the window, being one column.
    const bool plain = event->modifiers() == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Left)
        previous_->press();
    else if (plain && event->key() == Qt::Key_Right)
        next_->press();
    else
        FramedWindow::keyPressEvent(event);
}

void AlbumWindow::activated()
{
    // activate comes first, because refreshList reads the entries and the selection it sets.
    // showPicture comes last, because it may throw, and the list is then already up to date.
    const auto file = browser_.activate(session().album());
    refreshList();
    showPicture(file);
}

void AlbumWindow::picked(int row)
{
    showPicture(browser_.pick(row));
}

void AlbumWindow::stepNext()
{
    const auto file = browser_.next();
    selectRow(browser_.selected());
    showPicture(file);
}

void AlbumWindow::stepPrevious()
{
    const auto file = browser_.previous();
    selectRow(browser_.selected());
    showPicture(file);
}

void AlbumWindow::refreshList()
{
    const QSignalBlocker quiet(list_);
    list_->clear();
    list_->addItems(browser_.entries());
    list_->setCurrentRow(browser_.selected());
    // A picture shown from elsewhere highlights nothing; the list still gets a
    // current row, unselected, or taking the focus would pick its first entry and
    // show that instead.
    if (browser_.selected() < 0 && list_->count() > 0)
        list_->selectionModel()->setCurrentIndex(list_->model()->index(0, 0), QItemSelectionModel::NoUpdate);
}

void AlbumWindow::selectRow(int row)
{
    // Only the user's own clicks in the list load what they pick.
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(row);
}

void AlbumWindow::showPicture(const std::optional<QString>& file)
{
    if (!file)
        return;
    waiting_ = *file;
    if (!decoding_)
        decodeWaiting();
}

void AlbumWindow::decodeWaiting()
{
    decoding_ = true;
    setCursor(Qt::BusyCursor);
    const QString file = *std::exchange(waiting_, std::nullopt);
    decodingWork_.run(
        [file] {
            // Decoded at most at the view's size: a large picture takes no more memory
            // than the view shows of it.
            return readWholePicture(existingHostPath(file), {.format = {}, .shownSize = kView.size()});
        },
        [this, file](const PictureRead& read) { decoded(file, read); });
}

void AlbumWindow::decoded(const QString& file, const PictureRead& read)
{
    if (waiting_) {
        decodeWaiting(); // passed over on the way: only the last one asked for is shown
        return;
    }
    decoding_ = false;
    unsetCursor();
    activation_.continued(*this, [&] {
        if (read.problem != PictureProblem::None)
            throw EError(QStringLiteral("Unable to load picture \"%1\": %2").arg(file, read.reason));
        view_->setPicture(QPixmap::fromImage(read.image));
    });
}

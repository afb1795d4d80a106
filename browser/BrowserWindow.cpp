/*
 * Carries a typed address or a local file name to a page in one of a fixed set of tabs. go() hands
 * a request to the active tab's downloader; downloadFinished() passes a completed file to
 * openPage(), which reads it off the interface thread and leaves the result to pageRead(). TabSet
 * holds which tabs are shown and active: handlers change it first, then showTabs() and
 * showDownloadState() bring the widgets in line. Tabs count from 1, the tab bar and the arrays
 * from 0. The widgets are null until buildOwnContents() has run, so the public actions call
 * buildContents() first.
 */
#include "BrowserWindow.h"

#include "BrowserLayout.h"
#include "FailureDialog.h"
#include "PageFile.h"
#include "PageView.h"
#include "base/core/Screen.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"
#include "base/widgets/ArtPictures.h"
#include "base/widgets/Picture.h"
#include "base/widgets/Theme.h"
#include "data/artwork/ArtPaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace browserlayout;

namespace {
// The path is dropped: a program at /opt/desk/bin/desk names itself "desk", and renaming the file
// changes what the request carries.
QString agentName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}
} // namespace

BrowserWindow::BrowserWindow(DesktopSession& session) : FramedWindow(WindowId::Browser, session)
{
    for (int k = 1; k <= TabSet::kTabCount; ++k) {
        // Each handler keeps its own copy of k, so a download that ends after the user has
        // switched tabs still reaches the tab it was started for.
        bindEvent(&downloader(k), &PageDownloader::finished, this,
                  [this, k](const PageRequest& request, const DownloadResult& result) {
                      downloadFinished(k, request, result);
                  });
    }
    // An HTML file of the user's, when no program of theirs opens it: into the tab shown.
    connect(&session, &DesktopSession::handedOver, this, [this](WindowId program, const QString& file) {
        if (program == WindowId::Browser)
            openPage(tabs_.active().value_or(1), file);
    });
}

void BrowserWindow::buildOwnContents()
{
    buildControls();
    buildTabs();
    placeOwnControls(false);
    bindEvent(go_, &QPushButton::clicked, this, &BrowserWindow::go);
    // Return goes through the button, so it also stops a download while the button reads "Stop".
    connect(address_, &QLineEdit::returnPressed, go_, &QPushButton::click);
    bindEvent(newTab_, &QToolButton::clicked, this, &BrowserWindow::revealTab);
    bindEvent(closeTab_, &QToolButton::clicked, this, &BrowserWindow::closeTab);
    // Bound only after buildTabs(): adding the first tab to a QTabBar already emits
    // currentChanged, which would run pickTab() on a half-built window.
    bindEvent(tabBar_, &QTabBar::currentChanged, this, &BrowserWindow::pickTab);
    // Every close (the button, Escape, Alt+F4, the window manager's) presses it.
    bindEvent(pieces().closeButton, &EventLabel::clicked, this, &BrowserWindow::stopEveryDownload);
}

void BrowserWindow::buildControls()
{
    address_ = new QLineEdit(QString::fromLatin1(kHomeAddress), this);
    address_->setAccessibleName(QStringLiteral("Address"));
    address_->setFocus(); // the opened browser takes an address typed at once
    go_ = new QPushButton(QStringLiteral("Go!"), this);
    // The places set here are final: placeOwnControls() does not move these four buttons.
    auto toolButton = [this](const char* art, QRect place, const QString& name) {
        auto* b = new QToolButton(this);
        b->setAutoRaise(true);
        b->setIcon(QIcon(artPixmap(art)));
        b->setGeometry(place);
        b->setAccessibleName(name);
        return b;
    };
    // Back and forward are there to be seen; they do nothing.
    back_ = toolButton(art::kToolbarBack, kBackButton, QStringLiteral("Back"));
    forward_ = toolButton(art::kToolbarForward, kForwardButton, QStringLiteral("Forward"));
    newTab_ = toolButton(art::kToolbarNewTab, kNewTabButton, QStringLiteral("New tab"));
    closeTab_ = toolButton(art::kToolbarCloseTab, kCloseTabButton, QStringLiteral("Close tab"));
    previous_ = new QLabel(QStringLiteral("< Prev"), statusBar());
    next_ = new QLabel(QStringLiteral("Next >"), statusBar());
    for (QLabel* l : {previous_, next_}) {
        l->setFont(theme::pagingFont(font()));
        l->resize(kStatusLabel);
    }
}

void BrowserWindow::buildTabs()
{
    tabControl_ = new QWidget(this);
    tabBar_ = new QTabBar(tabControl_);
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    pages_ = new QStackedWidget(tabControl_);
    pages_->setFrameShape(QFrame::StyledPanel);
    // All tabs are made at once and later only hidden or shown, so tab k keeps index k - 1 in the
    // bar, in views_ and in the page stack.
    for (int k = 1; k <= TabSet::kTabCount; ++k) {
        tabBar_->addTab(TabSet::caption(k));
        auto* view = new PageView(pages_);
        view->setObjectName(QStringLiteral("PageView%1").arg(k));
        view->setAccessibleName(TabSet::caption(k));
        bindEvent(view, &PageView::linkClicked, this, [this, k](const QString& href) { openPage(k, href); });
        connect(view, &PageView::pageStarted, this, [this, k] { emit pageOpened(k); });
        views_[static_cast<std::size_t>(k - 1)] = view;
        pages_->addWidget(view);
    }
    noPage_ = new QWidget(pages_);
    pages_->addWidget(noPage_);
    auto* layout = new QVBoxLayout(tabControl_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabBar_);
    layout->addWidget(pages_, 1);
    showTabs();
}

void BrowserWindow::placeOwnControls(bool enlarged)
{
    // Enlarged, the controls follow the screen the window covers.
    const QSize over = enlarged ? size() + QSize(0, frame::kEnlargedHeightLoss) : screenSize();
    // At design size the placement does not depend on `over`. Enlarged over 1280x1024, the address
    // field is 1280 - 100 = 1180 wide and ends at 1188, "Go!" starts at 1196, and the tab control
    // is 1265 by 838.
    const BrowserPlacement p = browserPlacement(enlarged, over);
    pieces().titleStrip->resize(p.titleStripWidth, pieces().titleStrip->height());
    address_->setGeometry(p.addressField);
    go_->setGeometry(p.goButton);
    tabControl_->setGeometry(p.tabControl);
    previous_->move(p.previousLabel);
    next_->move(p.nextLabel);
}

void BrowserWindow::showTabs()
{
    // Hiding tabs and setting the index can emit currentChanged, which would bring pickTab() and
    // so showTabs() again, and could activate a tab that TabSet has not chosen.
    const QSignalBlocker quiet(tabBar_);
    for (int k = 1; k <= TabSet::kTabCount; ++k)
        tabBar_->setTabVisible(k - 1, tabs_.isShown(k));
    // Showing or hiding a tab alone leaves the bar's tab places as they were;
    // setting a caption makes it place them again.
    tabBar_->setTabText(0, tabBar_->tabText(0));
    if (const auto active = tabs_.active()) {
        tabBar_->setCurrentIndex(*active - 1);
        pages_->setCurrentWidget(view(*active));
    } else {
        pages_->setCurrentWidget(noPage_);
    }
}

void BrowserWindow::pickTab(int index)
{
    tabs_.activate(index + 1);
    showTabs();
    showDownloadState();
}

void BrowserWindow::revealTab()
{
    buildContents();
    if (tabs_.revealNext())
        showTabs();
    showDownloadState();
}

void BrowserWindow::closeTab()
{
    buildContents();
    if (tabs_.closeActive())
        showTabs();
    showDownloadState();
}

// With every tab closed there is no active tab, and the button falls back to "Go!" and the usual
// pointer.
void BrowserWindow::showDownloadState()
{
    const auto tab = tabs_.active();
    const bool downloading = tab && isDownloading(*tab);
    go_->setText(downloading ? QStringLiteral("Stop") : QStringLiteral("Go!"));
    if (downloading)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

QString BrowserWindow::pagesFolder()
{
    return session().places().folder(PlaceFolder::BrowserPages);
}

void BrowserWindow::go()
{
    buildContents();
    const auto tab = tabs_.active();
    if (!tab)
        return;
    if (isDownloading(*tab)) {
        stop();
        return;
    }
    const PageRequest request{address_->text(), TabSet::downloadPath(*tab, pagesFolder()), agentName(),
                              session().downloadLimits()};
    downloader(*tab).start(request);
    showDownloadState();
}

void BrowserWindow::stop()
{
    buildContents();
    if (const auto tab = tabs_.active())
        downloader(*tab).cancel();
    showDownloadState();
}

void BrowserWindow::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab and Ctrl+Shift+Tab pick the tab beside the active one, as a click on it.
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    // Qt reports Shift+Tab as Key_Backtab, so both keys are accepted, and either that key or the
    // Shift modifier means backwards.
    const bool tabKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    const bool back = event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
    const auto active = tabs_.active();
    if (ctrl && tabKey) {
        // The bar's signal is not blocked here: setCurrentIndex() leads to pickTab(), which
        // updates TabSet and the page.
        if (const auto tab = tabs_.besideActive(back ? -1 : 1))
            tabBar_->setCurrentIndex(*tab - 1);
    } else if (event->key() == Qt::Key_Escape && active && isDownloading(*active)) {
        guard([this] { stop(); });
    } else {
        FramedWindow::keyPressEvent(event); // Escape with nothing on its way closes the window
    }
}

// A closed browser shows no progress and no end of a download: none goes on unseen.
// A minimized one keeps its downloads, and their pages come into their tabs.
void BrowserWindow::stopEveryDownload()
{
    for (PageDownloader& d : downloaders_)
        d.cancel();
    showDownloadState();
}

void BrowserWindow::downloadFinished(int tab, const PageRequest& request, const DownloadResult& result)
{
    // Comes before the switch because one case throws and another opens a dialog; the button's
    // update would otherwise be skipped or have to wait.
    showDownloadState();
    using enum DownloadResult::Status;
    switch (result.status) {
    case Complete:
        openPage(tab, TabSet::loadPath(tab, pagesFolder()));
        break;
    case AddressFailed:
        // Names the address from the request, as the field may have been edited since the download
        // began.
        showFailureDialog(unableToFetchAddress(request.address, result.reason), this);
        break;
    case LocalFileFailed:
        throw EError(result.reason); // the standard error box; the tab stays as it was
    case Cancelled:
        break;
    }
}

// `tab` must lie between 1 and TabSet::kTabCount, as it indexes the arrays unchecked.
void BrowserWindow::openPage(int tab, const QString& fileName)
{
    buildContents();
    // Numbers the openings of this tab. If file A gets 1 and file B gets 2 before A is read, A's
    // result finds 1 != 2 and is dropped, with no pageOpened; other tabs have counters of their
    // own.
    const quint64 opening = ++openings_[static_cast<std::size_t>(tab - 1)];
    struct Read {
        PageText page;
        QString error;
    };
    reading_.run(
        [fileName] {
            // The worker hands a failure back as text, so that the dialog can be shown from
            // pageRead() and not from here.
            try {
                return Read{readPage(fileName), {}};
            } catch (const EError& e) {
                return Read{{}, QString::fromUtf8(e.what())};
            }
        },
        [this, tab, fileName, opening](const Read& read) {
            if (opening == openings_[static_cast<std::size_t>(tab - 1)]) // else a later page is on its way
                guard([&] { pageRead(tab, fileName, read.page, read.error); });
        });
}

void BrowserWindow::pageRead(int tab, const QString& fileName, const PageText& page, const QString& error)
{
    if (error.isEmpty()) {
        view(tab)->showPage(page.html); // pageOpened comes once its beginning is in the view
        return;
    }
    // No page starts in the view after a failure, so pageOpened is sent from here, once
    // showFailureDialog() has returned.
    showFailureDialog(unableToOpenHtmlFile(fileName, error), this);
    emit pageOpened(tab);
}

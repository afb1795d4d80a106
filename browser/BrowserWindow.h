#pragma once
// The web browser with its eleven tabs: "Go!" fetches the typed address into the
// active tab's file "provaK.html" on a worker thread and then shows that file in
// the tab; links and pictures in a page are local files. Each tab downloads on its
// own; while the active tab's page is on its way the button reads "Stop", and it
// or Escape ends that download. Closing the window ends every download; while it
// is minimized they go on and their pages come into their tabs.
#include "base/core/OffThreadWork.h"
#include "PageDownloader.h"
#include "TabSet.h"
#include "base/frame/FramedWindow.h"

#include <array>

struct PageText;
class PageView;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;

class BrowserWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit BrowserWindow(DesktopSession& session);

    // The default text of the address field.
    static constexpr const char* kHomeAddress = "https://duckduckgo.com/";

    // The button's actions.
    void go();        // "Go!", or "Stop" while the active tab's page is on its way
    void stop();      // ends the active tab's download; the tab keeps its page
    void revealTab(); // new tab
    void closeTab();  // close tab
    // Shows the local file `fileName` in tab `tab`, read off the interface thread;
    // `pageOpened` tells when it is shown. When it cannot be read, the tab keeps its
    // page and the "Unable to open HTML file" dialog says why.
    void openPage(int tab, const QString& fileName);

    const TabSet& tabs() const { return tabs_; }
    bool isDownloading(int tab) const { return downloader(tab).busy(); }
    PageDownloader& downloader(int tab) { return downloaders_[static_cast<std::size_t>(tab - 1)]; }
    const PageDownloader& downloader(int tab) const { return downloaders_[static_cast<std::size_t>(tab - 1)]; }

    QLineEdit* addressField() const { return built(address_); }
    QPushButton* goButton() const { return built(go_); }
    QToolButton* newTabButton() const { return built(newTab_); }
    QToolButton* closeTabButton() const { return built(closeTab_); }
    QTabBar* tabBar() const { return built(tabBar_); }
    QWidget* tabControl() const { return built(tabControl_); }
    PageView* view(int tab) const { return built(views_[static_cast<std::size_t>(tab - 1)]); }
    QLabel* previousLabel() const { return built(previous_); }
    QLabel* nextLabel() const { return built(next_); }

signals:
    // A page handed to openPage has begun to show in its tab, or its failure has been shown.
    void pageOpened(int tab);

protected:
    void placeOwnControls(bool enlarged) override;
    void buildOwnContents() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void buildTabs();
    void showTabs(); // the tab bar and the shown page follow the tab rules
    void pickTab(int index);
    void downloadFinished(int tab, const PageRequest& request, const DownloadResult& result);
    void pageRead(int tab, const QString& fileName, const PageText& page, const QString& error);
    void stopEveryDownload();
    void showDownloadState(); // the button's caption and the pointer follow the active tab
    QString pagesFolder();    // where the tabs' pages are downloaded

    TabSet tabs_;
    std::array<PageDownloader, TabSet::kTabCount> downloaders_;
    std::array<quint64, TabSet::kTabCount> openings_{}; // pages opened per tab; only the last is shown
    OffThreadWork reading_;

    QLineEdit* address_ = nullptr;
    QPushButton* go_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QToolButton* newTab_ = nullptr;
    QToolButton* closeTab_ = nullptr;
    QWidget* tabControl_ = nullptr;
    QTabBar* tabBar_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QWidget* noPage_ = nullptr; // shown once every tab is closed
    std::array<PageView*, TabSet::kTabCount> views_{};
    QLabel* previous_ = nullptr;
    QLabel* next_ = nullptr;
};

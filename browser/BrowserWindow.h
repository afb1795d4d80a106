#pragma once
// The web browser with its eleven tabs: "Go!" fetches the typed address into the
// active tab's file "provaK.html" on a worker thread and then shows that file in
// the tab; links and pictures in a page are local files.
#include "PageDownloader.h"
#include "TabSet.h"
#include "base/frame/FramedWindow.h"

#include <array>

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
    void go();          // "Go!"; ignored while a page is on its way
    void revealTab();   // new tab
    void closeTab();    // close tab
    // Shows the local file `fileName` in tab `tab`; when it cannot be read, the tab
    // keeps its page and the "Unable to open HTML file" dialog says why.
    void openPage(int tab, const QString& fileName);

    const TabSet& tabs() const { return tabs_; }
    bool isDownloading() const { return downloader_.busy(); }
    PageDownloader& downloader() { return downloader_; }

    QLineEdit* addressField() const { return address_; }
    QPushButton* goButton() const { return go_; }
    QToolButton* newTabButton() const { return newTab_; }
    QToolButton* closeTabButton() const { return closeTab_; }
    QTabBar* tabBar() const { return tabBar_; }
    QWidget* tabControl() const { return tabControl_; }
    PageView* view(int tab) const { return views_[static_cast<std::size_t>(tab - 1)]; }
    QLabel* previousLabel() const { return previous_; }
    QLabel* nextLabel() const { return next_; }

protected:
    void placeOwnControls(bool enlarged) override;

private:
    void buildControls();
    void buildTabs();
    void showTabs(); // the tab bar and the shown page follow the tab rules
    void pickTab(int index);
    void downloadFinished(const PageRequest& request, const DownloadResult& result);

    TabSet tabs_;
    PageDownloader downloader_;
    int downloadingTab_ = 0; // the tab whose page is on its way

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

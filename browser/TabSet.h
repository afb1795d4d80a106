#pragma once
// The browser's eleven tabs as rules: which tabs are shown, which one is active,
// and how far the new-tab button has got. Tabs are numbered 1 to 11; tab k is tied
// for good to its page view and to its file "provaK.html" in the browser's pages
// folder (the program folder, or the user's cache when installed).
#include <QString>

#include <array>
#include <optional>

class TabSet {
public:
    static constexpr int kTabCount = 11;

    TabSet(); // tab 1 shown and active, the others hidden

    std::optional<int> active() const { return active_; }
    bool isShown(int tab) const;
    // How many tabs the new-tab button has revealed beyond tab 1.
    int revealed() const { return revealed_; }

    // The user picked a shown tab; other numbers are ignored.
    void activate(int tab);
    // Shows the next tab never revealed, in the order 2, 3, ... 11; the active tab
    // stays, unless none was active. Nothing once all eleven have been revealed.
    std::optional<int> revealNext();
    // Hides the active tab for the rest of the run; the next shown tab to its right
    // becomes active, else the nearest to its left, else none. Nothing when no tab is
    // active.
    std::optional<int> closeActive();

    // The shown tab after the active one (`step` 1) or before it (-1), round the
    // ends; the active tab itself when it is the only one shown, none when no tab
    // is active.
    std::optional<int> besideActive(int step) const;

    // "prova3.html": where tab 3's downloads go.
    static QString fileName(int tab);
    // The caption on the tab, which never changes: the word "TabSheet" and the tab's number.
    static QString caption(int tab);
    // "prova3.html" in `pagesFolder` (the map's browser pages; "" is the working
    // directory): where tab 3's download is written.
    static QString downloadPath(int tab, const QString& pagesFolder) { return pagesFolder + fileName(tab); }
    // "./prova3.html", or the file in `pagesFolder`: what tab 3 shows after a download.
    static QString loadPath(int tab, const QString& pagesFolder = {});

private:
    std::array<bool, kTabCount> shown_{};
    int revealed_ = 0;
    std::optional<int> active_;
};

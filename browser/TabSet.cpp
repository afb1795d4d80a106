/*
 * Keeps which tabs are shown and which one is active. Revealing advances a counter that closing
 * never lowers, so a closed tab does not come back. The active tab, if there is one, is always a
 * shown one.
 */
#include "TabSet.h"

TabSet::TabSet() : active_(1)
{
    shown_[0] = true;
}

bool TabSet::isShown(int tab) const
{
    return tab >= 1 && tab <= kTabCount && shown_[static_cast<std::size_t>(tab - 1)];
}

void TabSet::activate(int tab)
{
    if (isShown(tab))
        active_ = tab;
}

std::optional<int> TabSet::revealNext()
{
    if (revealed_ + 1 >= kTabCount)
        return std::nullopt;
    ++revealed_;
    const int tab = revealed_ + 1;
    shown_[static_cast<std::size_t>(tab - 1)] = true;
    if (!active_)
        active_ = tab;
    return tab;
}

std::optional<int> TabSet::closeActive()
{
    if (!active_)
        return std::nullopt;
    const int closed = *active_;
    shown_[static_cast<std::size_t>(closed - 1)] = false;
    // Both searches below run only while no tab is active, so the right side, searched first,
    // wins.
    active_.reset();
    for (int t = closed + 1; t <= kTabCount && !active_; ++t)
        if (isShown(t))
            active_ = t;
    for (int t = closed - 1; t >= 1 && !active_; --t)
        if (isShown(t))
            active_ = t;
    return closed;
}

std::optional<int> TabSet::besideActive(int step) const
{
    if (!active_)
        return std::nullopt;
    int tab = *active_;
    // Adding kTabCount keeps the remainder from going negative: from tab 1, step -1 gives 10 % 11
    // + 1 = 11. The walk ends at the active tab at the latest.
    do
        tab = (tab - 1 + step + kTabCount) % kTabCount + 1;
    while (!isShown(tab));
    return tab;
}

QString TabSet::fileName(int tab)
{
    return QStringLiteral("prova%1.html").arg(tab);
}

QString TabSet::caption(int tab)
{
    return QStringLiteral("TabSheet") + QString::number(tab);
}

QString TabSet::loadPath(int tab, const QString& pagesFolder)
{
    return (pagesFolder.isEmpty() ? QStringLiteral("./") : pagesFolder) + fileName(tab);
}

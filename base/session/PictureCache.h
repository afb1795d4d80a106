#pragma once
// Pictures decoded from files, kept for the session so that the windows showing
// the same picture decode it once. The key names the picture as it is asked for
// (its file, its state on disk, the size it is made for): a picture whose file
// changes is asked for under another key. The oldest go first past a budget.
#include <QCache>
#include <QPixmap>
#include <QString>

#include <functional>

class PictureCache {
public:
    // The picture kept under `key`, or the one `decode` makes, kept from then on.
    // What `decode` raises passes through, and nothing is kept.
    QPixmap picture(const QString& key, const std::function<QPixmap()>& decode);

private:
    static constexpr qsizetype kBudgetKiB = 32 * 1024;

    QCache<QString, QPixmap> pictures_{kBudgetKiB};
};

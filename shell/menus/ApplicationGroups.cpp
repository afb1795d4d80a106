/*
 * Sorts the installed applications into the buckets of a fixed table, whose row order is also the
 * order of the groups returned. groupOf turns a Categories list into a row index;
 * groupApplications collects copies under that index, sorts each bucket by name and pairs it with
 * the row's name and caption.
 */
#include "ApplicationGroups.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {
struct MainCategory {
    const char* name;
    const char* caption;
};

// clang-format off
constexpr std::array<MainCategory, 12> kMainCategories = {{
    {"AudioVideo", "Sound & Video"},
    {"Development", "Development"},
    {"Education", "Education"},
    {"Game", "Games"},
    {"Graphics", "Graphics"},
    {"Network", "Internet"},
    {"Office", "Office"},
    {"Science", "Science"},
    {"Settings", "Settings"},
    {"System", "System"},
    {"Utility", "Accessories"},
    {"", "Other"}, // none of the above
}};
// clang-format on
constexpr std::size_t kOther = kMainCategories.size() - 1;

// The list's order decides, not the table's: "Qt;Network;Game;" passes over Qt and gives Network's
// row, 5, though Game stands at 3. Case counts in the comparison.
std::size_t groupOf(const std::string& categories)
{
    for (const QString& category : QString::fromStdString(categories).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Additional categories that belong to one main category alone.
        const QString main = (category == QLatin1String("Audio") || category == QLatin1String("Video"))
                                 ? QStringLiteral("AudioVideo")
                                 : category;
        // Stops short of the last row, the fallback, which must therefore stay last.
        for (std::size_t i = 0; i < kOther; ++i)
            if (main == QLatin1String(kMainCategories[i].name))
                return i;
    }
    return kOther;
}

} // namespace

std::vector<ApplicationGroup> groupApplications(const std::vector<platform::InstalledApplication>& applications)
{
    std::array<std::vector<platform::InstalledApplication>, kMainCategories.size()> members;
    for (const platform::InstalledApplication& app : applications)
        members[groupOf(app.categories)].push_back(app);

    std::vector<ApplicationGroup> groups;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].empty())
            continue;
        // Applications of equal names may come out in either order: this sort is not stable.
        std::ranges::sort(members[i], [](const auto& a, const auto& b) {
            return QString::fromStdString(a.name).localeAwareCompare(QString::fromStdString(b.name)) < 0;
        });
        groups.push_back({QString::fromLatin1(kMainCategories[i].name), QString::fromUtf8(kMainCategories[i].caption),
                          std::move(members[i])});
    }
    return groups;
}

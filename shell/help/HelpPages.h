#pragma once
// The help texts: an index (page 1) and four pages of text (pages 2 to 5).
#include <QString>
#include <QStringList>

inline constexpr int kFirstHelpPage = 1;
inline constexpr int kLastHelpPage = 5;

struct HelpPage {
    QString heading;
    QStringList lines; // empty for the index
};

// Page 1 to 5.
const HelpPage& helpPage(int page);

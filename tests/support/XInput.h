#pragma once
// Real input for a program on a private X server, as a person gives it: pointer
// moves and clicks and keys through xdotool, on the server DISPLAY names.
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTest>

namespace testsupport {

inline void xdotool(const QStringList& actions)
{
    QProcess::execute(QStringLiteral("xdotool"), actions);
}

inline void pointTo(QPoint at)
{
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
}

// `button` as xdotool counts them: 1 left, 3 right.
inline void clickAt(QPoint at, int button = 1)
{
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", QString::number(button)});
}

// The top panel's "Applications" title.
inline constexpr QPoint kApplicationsTitle{60, 11};

// Opens an entry of a submenu of "Applications": over the title, over the
// submenu's entry, along its row into the submenu, and a click on `entry`.
inline void openFromApplications(QPoint submenuEntry, QPoint entry)
{
    pointTo(kApplicationsTitle);
    QTest::qWait(300);
    pointTo(submenuEntry);
    QTest::qWait(300);
    pointTo({submenuEntry.x() + 100, submenuEntry.y()});
    clickAt(entry);
}

} // namespace testsupport

#pragma once
// Real input for a program on a private X server, as a person gives it: pointer
// moves and clicks and keys through xdotool, on the server DISPLAY names.
#include <QPoint>
#include <QProcess>
#include <QSize>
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

// "Close session" in the System menu, then "Return to Windows" in the shut-down
// dialog, which stands in the middle of a screen of this size.
inline void returnToWindows(QSize screen)
{
    pointTo({180, 11}); // over "System"
    clickAt({220, 23 + 48 * 3 + 24});
    const QPoint dialog((screen.width() - 396) / 2, (screen.height() - 300) / 2);
    QTest::qWait(1500); // the dialog fades in
    clickAt(dialog + QPoint(240 + 68, 168 + 20));
}

} // namespace testsupport

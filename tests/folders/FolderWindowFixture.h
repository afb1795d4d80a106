#pragma once
// Helpers for the tests of the file manager's windows on a whole desktop: the
// program folder's home, a window by its type, and where to point at a pair.
#include "support/DesktopFixture.h"
#include "folders/model/IconGrid.h"

#include <QString>

// The home of the test's program folder, relative to its working directory.
inline const QString kHome = QStringLiteral("Users/User1/Home/");

template <typename W>
W& windowOf(DesktopFixture& desktop, WindowId id)
{
    return dynamic_cast<W&>(desktop.window(id));
}

// The middle of a pair's picture, inside the window.
inline QPoint pictureCentre(const IconGrid& grid, int i)
{
    return grid.pair(i).picture + QPoint(IconGrid::kPictureSize / 3, IconGrid::kPictureSize / 3);
}

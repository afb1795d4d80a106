#pragma once
#include <QSize>

// The size of the screen the desktop covers, in pixels.
QSize screenSize();

#pragma once
// Which key of the keyboard asks for what in a window that shows icons.
#include "folders/model/IconKey.h"

#include <optional>

class QKeyEvent;

std::optional<IconKey> iconKeyFor(const QKeyEvent& event);

#pragma once
// One-colour emblems that the Home and Desktop windows' folders carry on their
// front, as fillable outlines in a 24 x 24 design box.
#include <QPainterPath>
#include <string_view>

namespace emblem {

// The emblem named `name` ("download", "music", "video", "documents", "web",
// "images", "home", "computer", "trash"); an empty path for any other name.
QPainterPath named(std::string_view name);

} // namespace emblem

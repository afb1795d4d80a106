// Windows reads its fonts itself: nothing to do ahead.
#include "platform/FontsAhead.h"

namespace platform {

FontsAhead::FontsAhead() = default;
FontsAhead::~FontsAhead() = default;

} // namespace platform

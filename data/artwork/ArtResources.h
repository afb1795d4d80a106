#pragma once
// Registers the compiled pictures under ":/art". A static library's resource
// is only present once something calls into it, so the desktop calls this once
// at start, before it loads any picture named in ArtPaths.h.
void initArtResources();

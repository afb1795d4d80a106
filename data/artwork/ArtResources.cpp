#include "ArtResources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE names a function of the global namespace, so it is called
// from outside any namespace. Calling it more than once does no harm.
void initArtResources()
{
    Q_INIT_RESOURCE(brambleden_art);
}

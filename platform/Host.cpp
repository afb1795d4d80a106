/*
 * Holds one Host for the process, built natively on first use unless installHost() filled it.
 */
#include "Host.h"

namespace platform {

namespace {
Host& current()
{
    static Host h;
    return h;
}
} // namespace

Host& host()
{
    Host& h = current();
    if (!h.desktop)
        h = makeNativeHost();
    return h;
}

void installHost(Host h)
{
    current() = std::move(h);
}

} // namespace platform

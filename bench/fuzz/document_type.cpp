// What the desktop makes of a file's type, by GIO's MIME data: the file's name and
// first bytes guess the type, and the type tells which of the desktop's programs
// shows it and whether the user has a program for it. The input is a file name, a
// NUL, and the file's bytes; the name is also taken as a type another program's
// MIME data could state.
#include "FuzzInput.h"
#include "platform/x11/GioDocuments.h"

#include <gio/gio.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest = fuzzText(data, size);
    const std::string name(takeField(rest));
    gboolean uncertain = false;
    gchar* type =
        g_content_type_guess(name.c_str(), reinterpret_cast<const guchar*>(rest.data()), rest.size(), &uncertain);
    platform::x11::documentTypeFor(type ? type : "");
    g_free(type);
    platform::x11::documentTypeFor(name);
    return 0;
}

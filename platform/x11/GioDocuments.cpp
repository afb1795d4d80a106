#include "GioDocuments.h"

#include <gio/gio.h>

#include <memory>

namespace platform::x11 {

namespace {
struct GObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GOwned = std::unique_ptr<T, GObjectRelease>;

struct GFreeRelease {
    void operator()(gpointer memory) const { g_free(memory); }
};
using GText = std::unique_ptr<gchar, GFreeRelease>;

// The content type GIO gives the file, "" when it cannot tell (the file is gone).
std::string contentTypeOf(const std::string& absolutePath)
{
    const GOwned<GFile> file(g_file_new_for_path(absolutePath.c_str()));
    const GOwned<GFileInfo> info(g_file_query_info(file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                   G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
    const char* type = info ? g_file_info_get_content_type(info.get()) : nullptr;
    return type ? type : "";
}

// HTML first: it is a kind of text as well.
DocumentKind kindOf(const std::string& type)
{
    if (g_content_type_is_a(type.c_str(), "text/html"))
        return DocumentKind::Html;
    const GText mime(g_content_type_get_mime_type(type.c_str()));
    if (mime && g_str_has_prefix(mime.get(), "image/"))
        return DocumentKind::Picture;
    if (g_content_type_is_a(type.c_str(), "text/plain"))
        return DocumentKind::Text;
    return DocumentKind::Other;
}

// The user's default for the type, else the first program installed for it, as
// "gio open" and the other desktops choose.
GOwned<GAppInfo> programFor(const std::string& type)
{
    return GOwned<GAppInfo>(type.empty() ? nullptr : g_app_info_get_default_for_type(type.c_str(), FALSE));
}
} // namespace

DocumentType gioDocumentType(const std::string& absolutePath)
{
    return documentTypeFor(contentTypeOf(absolutePath));
}

DocumentType documentTypeFor(const std::string& type)
{
    if (type.empty())
        return {};
    const GText description(g_content_type_get_description(type.c_str()));
    return {.kind = kindOf(type),
            .hasProgram = programFor(type) != nullptr,
            .description = description ? description.get() : ""};
}

bool gioOpenDocument(const std::string& absolutePath)
{
    const GOwned<GAppInfo> program = programFor(contentTypeOf(absolutePath));
    if (!program)
        return false;
    const GOwned<GFile> file(g_file_new_for_path(absolutePath.c_str()));
    GList files{.data = file.get(), .next = nullptr, .prev = nullptr};
    GError* error = nullptr;
    // Started apart from the desktop: GLib's spawning leaves nothing to reap.
    const bool started = g_app_info_launch(program.get(), &files, nullptr, &error);
    if (error)
        g_error_free(error);
    return started;
}

} // namespace platform::x11

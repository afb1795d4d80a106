/*
 * Opens libcurl at run time and hands out a table of its entry points. The first curlLibrary call
 * runs load, which finds the library, resolves each pointer and initialises it. The outcome, table
 * or error text, stays in a static, so a failure is final for the run and later calls repeat the
 * same answer.
 */
#include "CurlLibrary.h"

#include <QLibrary>

#include <mutex>

namespace {

struct Loaded {
    CurlLibrary functions{};
    QString error;
};

// The names the library goes by: versioned on Unix, with or without the
// architecture on Windows.
bool loadAnyName(QLibrary& library)
{
#ifdef Q_OS_WIN
    for (const char* name : {"libcurl-x64", "libcurl", "curl"}) {
        library.setFileName(QString::fromLatin1(name));
        if (library.load())
            return true;
    }
    return false;
#else
    // On Linux this asks for libcurl.so.4, as the plain libcurl.so usually comes only with the
    // development package.
    library.setFileNameAndVersion(QStringLiteral("curl"), 4);
    return library.load();
#endif
}

template <typename Function>
bool resolve(QLibrary& library, Function& function, const char* name)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

Loaded load()
{
    Loaded loaded;
    static QLibrary library; // stays loaded for the rest of the run
    if (!loadAnyName(library)) {
        loaded.error =
            QStringLiteral("The download library (libcurl) could not be loaded: %1").arg(library.errorString());
        return loaded;
    }
    CurlLibrary& f = loaded.functions;
    // The chain stops at the first missing name and leaves the later pointers null.
    const bool complete =
        resolve(library, f.globalInit, "curl_global_init") && resolve(library, f.easyInit, "curl_easy_init") &&
        resolve(library, f.easySetopt, "curl_easy_setopt") && resolve(library, f.easyPerform, "curl_easy_perform") &&
        resolve(library, f.easyCleanup, "curl_easy_cleanup") &&
        resolve(library, f.easyStrerror, "curl_easy_strerror") && resolve(library, f.url, "curl_url") &&
        resolve(library, f.urlSet, "curl_url_set") && resolve(library, f.urlCleanup, "curl_url_cleanup") &&
        resolve(library, f.urlStrerror, "curl_url_strerror");
    if (!complete) {
        loaded.error = QStringLiteral("The download library (libcurl) is too old: %1").arg(library.errorString());
        return loaded;
    }
    // Must come before any easy handle is made; call_once keeps two threads from running it
    // together.
    f.globalInit(CURL_GLOBAL_DEFAULT);
    return loaded;
}

} // namespace

const CurlLibrary* curlLibrary(QString* error)
{
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = load(); });
    if (!loaded.error.isEmpty()) {
        if (error)
            *error = loaded.error;
        return nullptr;
    }
    return &loaded.functions;
}

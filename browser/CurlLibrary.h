#pragma once
// libcurl, loaded when the first page is fetched instead of with the program. It
// brings some thirty libraries of its own (TLS, Kerberos, LDAP, SSH and more),
// whose loading would otherwise be paid at every start of the desktop, in time and
// in memory, by users who may never open the browser.
#include <QString>

#include <curl/curl.h>

struct CurlLibrary {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_url) url;
    decltype(&curl_url_set) urlSet;
    decltype(&curl_url_cleanup) urlCleanup;
    decltype(&curl_url_strerror) urlStrerror;
};

// The library, loaded and initialised on the first call (from any thread); null,
// with `error` saying why, if it cannot be loaded.
const CurlLibrary* curlLibrary(QString* error);

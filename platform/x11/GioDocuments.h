#pragma once
// Documents and the user's programs for them, through GIO: the freedesktop.org
// MIME database tells a file's type (by its name and its first bytes), and the
// user's mimeapps.list, then the programs installed for the type, tell which
// program opens it. Plain C++ over GLib; no Qt here, whose "signals" keyword
// GLib's headers use as a name.
#include "../ShellOpen.h"

#include <string>

namespace platform::x11 {

// The type of the file at `absolutePath`, and whether a program opens it.
DocumentType gioDocumentType(const std::string& absolutePath);
// The same for a file of the content type `type` as GIO names it ("text/plain",
// or whatever another program's MIME data states); "" tells nothing.
DocumentType documentTypeFor(const std::string& type);

// Starts the program that opens documents of the file's type with the file; false
// when there is none or it could not be started.
bool gioOpenDocument(const std::string& absolutePath);

} // namespace platform::x11

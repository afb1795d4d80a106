#pragma once
// What pagegrab sends: one HTTP/1.1 GET built from the two command-line
// arguments exactly as typed, and the checks those arguments must pass first.
#include <string>
#include <string_view>

namespace pagegrab {

enum class ArgumentCheck {
    Accepted,
    WrongCount, // anything but a host and a path
    LineBreak,  // a CR or LF would end a request line early and start another
};

// argc and argv as main receives them.
ArgumentCheck checkArguments(int argc, const char* const argv[]);

// A page takes two arguments, so a lone argument never names one: a lone "--help"
// or "--version" is a question to the program. With two arguments they are a
// host and a path like any other.
enum class Question { None, Help, Version };
Question questionIn(int argc, const char* const argv[]);

// "GET <path> HTTP/1.1", "Host: <host>", the User-Agent and Connection lines
// and the empty line, each ended by CR LF. Any length is fine.
std::string buildRequest(std::string_view host, std::string_view path);

} // namespace pagegrab

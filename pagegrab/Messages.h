#pragma once
// Everything pagegrab prints on standard output: one short message per run.
#include <cstdint>
#include <string>
#include <string_view>

namespace pagegrab::messages {

inline constexpr std::string_view kUsage = "\nUsage: <prog> <link> <path>\n";
inline constexpr std::string_view kExample = "Example: pagegrab.exe  example.com  /index.php\n";
inline constexpr std::string_view kLineBreakInArgument =
    "\nErrore, host e percorso non possono contenere caratteri di fine riga (CR o LF)\n";
inline constexpr std::string_view kHostNotResolved =
    "\nErrore, impossibile risolvere l'host, ricontrolla il formato d'immissione\n";
inline constexpr std::string_view kConnectionFailed = "\nErrore di connessione\n";
inline constexpr std::string_view kReceiveFailed = "\nErrore di ricezione, la risposta in log.html e' incompleta\n";
inline constexpr std::string_view kWriteFailed = "\nErrore di scrittura, impossibile salvare la risposta in log.html\n";
inline constexpr std::string_view kEnded = "\nInterrotto, la risposta in log.html e' incompleta\n";
inline constexpr std::string_view kCompleted = "\nOperazione completata!\n";

// A write that failed part way and could not be taken back: what stays in log.html.
inline std::string partlyWritten(std::uint64_t kept, std::uint64_t answer)
{
    return "\nErrore di scrittura, in log.html sono rimasti solo i primi " + std::to_string(kept) + " byte dei " +
           std::to_string(answer) + " della risposta\n";
}

// The answers to "pagegrab --help" and "pagegrab --version", in English like
// every other program's.
inline constexpr std::string_view kHelp =
    "Usage: pagegrab <host> <path>\n"
    "Fetches one page from port 80 of <host> with a plain HTTP/1.1 GET of <path>\n"
    "and appends the server's whole answer, byte for byte, to log.html in the\n"
    "current folder. Both are used exactly as typed: no scheme, port or user part.\n"
    "\n"
    "  pagegrab --help     show this help and exit\n"
    "  pagegrab --version  show the version and exit\n"
    "\n"
    "Only a lone --help or --version is taken as a question: with two arguments,\n"
    "they are a host and a path like any other.\n"
    "\n"
    "Exit status: 0 when the answer was stored, 1 otherwise.\n";
inline constexpr std::string_view kVersion = "pagegrab " PAGEGRAB_VERSION "\n";

} // namespace pagegrab::messages

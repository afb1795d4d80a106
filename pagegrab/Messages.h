/*
 * Fixed texts that main streams out just before it returns, with exit code 0 after kCompleted and
 * 1 after the others.
 */
#pragma once
// Everything pagegrab prints on standard output: one short message per run.
#include <string_view>

namespace pagegrab::messages {

inline constexpr std::string_view kUsage = "\nUsage: <prog> <link> <path>\n";
// Has no leading line break because it is printed straight after another message, which already
// ends its own line.
inline constexpr std::string_view kExample = "Example: pagegrab.exe  example.com  /index.php\n";
inline constexpr std::string_view kLineBreakInArgument =
    "\nErrore, host e percorso non possono contenere caratteri di fine riga (CR o LF)\n";
inline constexpr std::string_view kHostNotResolved =
    "\nErrore, impossibile risolvere l'host, ricontrolla il formato d'immissione\n";
inline constexpr std::string_view kConnectionFailed = "\nErrore di connessione\n";
inline constexpr std::string_view kReceiveFailed = "\nErrore di ricezione, la risposta in log.html e' incompleta\n";
// Covers both a log that could not be opened, found before connecting, and a write that fails
// while receiving.
inline constexpr std::string_view kWriteFailed = "\nErrore di scrittura, impossibile salvare la risposta in log.html\n";
inline constexpr std::string_view kCompleted = "\nOperazione completata!\n";

} // namespace pagegrab::messages

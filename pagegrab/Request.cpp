#include "Request.h"

namespace pagegrab {

namespace {

bool hasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

ArgumentCheck checkArguments(int argc, const char* const argv[])
{
    // The program name counts too, hence 3; testing this first keeps the reads of argv[1] and
    // argv[2] in range.
    if (argc != 3)
        return ArgumentCheck::WrongCount;
    if (hasLineBreak(argv[1]) || hasLineBreak(argv[2]))
        return ArgumentCheck::LineBreak;
    return ArgumentCheck::Accepted;
}

Question questionIn(int argc, const char* const argv[])
{
    if (argc != 2)
        return Question::None;
    const std::string_view argument = argv[1];
    if (argument == "--help")
        return Question::Help;
    return argument == "--version" ? Question::Version : Question::None;
}

std::string buildRequest(std::string_view host, std::string_view path)
{
    std::string request;
    request.append("GET ").append(path).append(" HTTP/1.1\r\n");
    request.append("Host: ").append(host).append("\r\n");
    request.append("User-Agent: __DaLuN__ Software\r\n");
    // Asks the server to close after answering, which is how Connection::receiveInto recognises
    // the end.
    request.append("Connection: Close\r\n");
    request.append("\r\n");
    return request;
}

} // namespace pagegrab

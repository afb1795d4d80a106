// pagegrab host path: fetches one page from port 80 of host with an HTTP/1.1
// GET and appends the server's whole answer to "log.html".
#include "Connection.h"
#include "LogFile.h"
#include "Messages.h"
#include "Request.h"

#include <iostream>

using namespace pagegrab;

int main(int argc, char* argv[])
{
    // A question to the program is no fetch, and leaves no file behind.
    switch (questionIn(argc, argv)) {
    case Question::Help:
        std::cout << messages::kHelp;
        return 0;
    case Question::Version:
        std::cout << messages::kVersion;
        return 0;
    case Question::None:
        break;
    }
    // Opened before anything else, so that every fetch leaves a "log.html" behind.
    // The answer is stored exactly as it arrived, with no line-end translation.
    LogFile log("log.html");

    switch (checkArguments(argc, argv)) {
    case ArgumentCheck::WrongCount:
        std::cout << messages::kUsage << messages::kExample;
        return 1;
    case ArgumentCheck::LineBreak:
        std::cout << messages::kLineBreakInArgument << messages::kExample;
        return 1;
    case ArgumentCheck::Accepted:
        break;
    }
    // A log that cannot be written would swallow the answer: stop before fetching.
    if (!log.isOpen()) {
        std::cout << messages::kWriteFailed;
        return 1;
    }
    const char* host = argv[1];
    const char* path = argv[2];

    SocketLibrary sockets;
    Connection connection;
    switch (connection.open(host)) {
    case OpenResult::HostNotFound:
        std::cout << messages::kHostNotResolved << messages::kExample;
        return 1;
    case OpenResult::ConnectionFailed:
        std::cout << messages::kConnectionFailed;
        return 1;
    case OpenResult::Connected:
        break;
    }

    connection.send(buildRequest(host, path));
    // Held until the end, so that another run's answer cannot land in the middle
    // of this one; without locks on this file system the answer is still stored.
    log.lockForAppending();
    switch (connection.receiveInto(log)) {
    case ReceiveResult::ReceiveFailed:
        std::cout << messages::kReceiveFailed;
        return 1;
    case ReceiveResult::WriteFailed:
        std::cout << messages::kWriteFailed;
        return 1;
    case ReceiveResult::ClosedByServer:
        break;
    }
    std::cout << messages::kCompleted;
    return 0;
}

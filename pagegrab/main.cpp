// pagegrab host path: fetches one page from port 80 of host with an HTTP/1.1
// GET and appends the server's whole answer to "log.html".
#include "Connection.h"
#include "LogFile.h"
#include "Messages.h"
#include "Request.h"
#include "Spool.h"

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
    // The answer is kept aside while it arrives and appended whole at its end, so
    // that a server that never ends does not keep other runs from the file.
    Spool answer;
    endReceivingOnTermination();
    const ReceiveResult received = connection.receiveInto(answer);
    if (received == ReceiveResult::SpoolFailed) {
        std::cout << messages::kWriteFailed;
        return 1;
    }
    const LogFile::Appended appended = log.appendWhole(answer);
    if (!appended.whole) {
        if (appended.bytesKept == 0)
            std::cout << messages::kWriteFailed;
        else
            std::cout << messages::partlyWritten(appended.bytesKept, answer.size());
        return 1;
    }
    switch (received) {
    case ReceiveResult::ReceiveFailed:
        std::cout << messages::kReceiveFailed;
        return 1;
    case ReceiveResult::Ended:
        std::cout << messages::kEnded;
        return 1;
    case ReceiveResult::SpoolFailed:
    case ReceiveResult::ClosedByServer:
        break;
    }
    std::cout << messages::kCompleted;
    return 0;
}

// pagegrab host path: fetches one page from port 80 of host with an HTTP/1.1
// GET and appends the server's whole answer to "log.html".
#include "Connection.h"
#include "Messages.h"
#include "Request.h"

#include <fstream>
#include <iostream>

using namespace pagegrab;

int main(int argc, char* argv[])
{
    // Opened first, so that every run leaves a "log.html" behind, and in binary
    // mode, so the answer is stored exactly as it arrived. A file that cannot
    // be opened goes unreported: the fetch still runs, its bytes are dropped.
    std::ofstream log("log.html", std::ios::binary | std::ios::app);

    switch (checkArguments(argc, argv)) {
    case ArgumentCheck::WrongCount:
        std::cout << messages::usage << messages::example;
        return 1;
    case ArgumentCheck::LineBreak:
        std::cout << messages::lineBreakInArgument << messages::example;
        return 1;
    case ArgumentCheck::Accepted:
        break;
    }
    const char* host = argv[1];
    const char* path = argv[2];

    SocketLibrary sockets;
    Connection connection;
    switch (connection.open(host)) {
    case OpenResult::HostNotFound:
        std::cout << messages::hostNotResolved << messages::example;
        return 1;
    case OpenResult::ConnectionFailed:
        std::cout << messages::connectionFailed;
        return 1;
    case OpenResult::Connected:
        break;
    }

    connection.send(buildRequest(host, path));
    if (connection.receiveInto(log) == ReceiveResult::Failed) {
        std::cout << messages::receiveFailed;
        return 1;
    }
    std::cout << messages::completed;
    return 0;
}

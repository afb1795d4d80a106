#pragma once
// A TCP connection to port 80 of a named host, over Winsock on Windows and
// POSIX sockets elsewhere.
#include "Spool.h"

#include <string_view>

#ifdef _WIN32
#include <winsock2.h>
#endif

namespace pagegrab {

#ifdef _WIN32
using NativeSocket = SOCKET;
#else
using NativeSocket = int;
#endif

// Keeps the socket library started while it lives: Winsock 2.2 must be
// started before the first socket call and stopped after the last.
class SocketLibrary {
public:
    SocketLibrary();
    ~SocketLibrary();
    SocketLibrary(const SocketLibrary&) = delete;
    SocketLibrary& operator=(const SocketLibrary&) = delete;
};

enum class OpenResult { Connected, HostNotFound, ConnectionFailed };
enum class ReceiveResult {
    ClosedByServer,
    ReceiveFailed,
    SpoolFailed, // the answer could not be kept while it arrived
    Ended,       // the run was asked to end (a termination signal) before the answer did
};

// From now on a termination signal (SIGTERM, SIGINT, SIGHUP) ends the receiving
// instead of the process, so that what arrived is still stored. Nothing on Windows.
void endReceivingOnTermination();

class Connection {
public:
    Connection(); // an IPv4 stream socket, not yet connected
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Connects to port 80 of the first IPv4 address the host name resolves to.
    OpenResult open(const char* host);
    // Sends every byte, or as many as the server takes before going away.
    void send(std::string_view bytes);
    // Keeps everything the server sends in `answer` until the server closes the
    // connection, receiving or keeping fails, or the run is asked to end.
    ReceiveResult receiveInto(Spool& answer);

private:
    NativeSocket socket_;
};

} // namespace pagegrab

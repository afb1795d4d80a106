// brambleden-guardian: started by the desktop when it stands in for the host's own,
// it outlives the desktop, notices its end in any way (even killed outright), and
// shows again the host's docks, taskbar and desktop icons the desktop left hidden.
// A program of its own so that it holds no more memory than that takes.
#include "platform/Guardian.h"

int main(int argc, char** argv)
{
    return platform::guardHostDesktop(argc, argv);
}

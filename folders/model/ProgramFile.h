#pragma once
// Whether a double-click may run a file: only a program does, and only after the
// user says so. A program is a file the host can start that is one by its content,
// a compiled program (ELF) or a script naming its interpreter ("#!"), whatever its
// name: the execute permission alone makes nothing a program (a document copied
// from a FAT stick has it), and a name ending in ".pdf" makes no script a document.
#include <QString>

#include <functional>

enum class RunChoice { Run, Open, Cancel };

// Asked with the program's name, as the screen shows it.
using AskRun = std::function<RunChoice(const QString& name)>;

// What opening a file of the host leads to.
enum class HostOpening {
    Document, // open it with the program for its type
    Program,  // start it
    Nothing,  // the user cancelled
};

// Whether the file at `pathOnHost` (as the host's file system names it) is a
// program the host would start: a regular file, a link to one included, with an
// execute permission, beginning as a program does. Never on Windows, where the
// shell tells a program by its name.
bool isProgramFile(const QString& pathOnHost);

// A document opens without a question; for a program `ask` decides.
HostOpening hostOpening(const QString& pathOnHost, const AskRun& ask);

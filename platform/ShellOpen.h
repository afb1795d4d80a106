#pragma once
// The host shell's "open" verb: start a program or open a document with the program
// the host associates with it.
#include <string>

namespace platform {

enum class OfficeProgram { WordProcessor, Spreadsheet, Presentation };

// A document as the desktop's own programs take documents: the Memo shows text,
// the browser HTML, the Album pictures.
enum class DocumentKind { Text, Html, Picture, Other };

struct DocumentType {
    DocumentKind kind = DocumentKind::Other;
    // Whether the host has a program to open documents of the type: the user's
    // choice, or one installed for it.
    bool hasProgram = false;
    // The type as the host names it to people ("PDF document"); may be empty.
    std::string description = {};
};

class ShellOpen {
public:
    virtual ~ShellOpen() = default;

    // A program file is started directly, with no arguments and no shell between;
    // any other file goes to the host's opener. A path that does not exist does
    // nothing; a backend may know more ways to start a program (Wine for a Windows
    // program on Linux). Never waits for what it started; answers whether it
    // started something (a program, or the opener with the path), so a caller can
    // tell the user when nothing could be.
    virtual bool open(const std::string& path) = 0;

    // Opens the file with the program the host associates with its type, and never
    // starts the file itself, whatever its permissions say: a script named
    // "report.pdf" is shown, not run. Answers whether anything was started (false
    // for a path that does not exist, or when the host has no opener).
    virtual bool openDocument(const std::string& path) = 0;

    // What the host makes of the file at `path`: its type, by its name and its
    // content where the host looks at that, and whether a program opens it. A path
    // that does not exist is of no kind and has no program.
    virtual DocumentType documentType(const std::string& path) = 0;

    // Starts the host's office program of this kind: on Windows every installation
    // path of Microsoft Office's program is tried; elsewhere the host's own office
    // suite is started, when one is installed. Reports nothing.
    virtual void startOffice(OfficeProgram program) = 0;
};

} // namespace platform

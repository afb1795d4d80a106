/*
 * Builds the five help pages once, on first use, and hands them out by page number. The long menu
 * page goes through lines(), which puts an empty line after each entry unless told not to, while
 * the shorter pages spell out their empty strings themselves. The array order is the page order,
 * and the index page carries a heading but no lines.
 */
#include "HelpPages.h"

#include <array>

namespace {
// Lines followed by an empty line, except where a group ends without one.
struct Line {
    const char* text;
    bool blankAfter = true;
};

// The texts are copied into QStrings, so the pointers need to last only for the call.
QStringList lines(std::initializer_list<Line> list)
{
    QStringList out;
    for (const Line& line : list) {
        out << QString::fromUtf8(line.text);
        // Entries A, B with false, and C come out as A, empty, B, C, empty: the next group's
        // heading follows directly on the line below B.
        if (line.blankAfter)
            out << QString();
    }
    return out;
}

// The size kLastHelpPage equals the number of pages only because numbering starts at 1. With fewer
// entries than that, the remaining pages would be empty.
std::array<HelpPage, kLastHelpPage> makePages()
{
    // Position sets the page number, and the help window's topic links name pages by number:
    // moving Desktop help from index 4 means changing its link to page 5 too.
    return {{
        {QStringLiteral("Brambleden How to"), {}},
        {QStringLiteral("Main menu bar"),
         lines({
             {"On the right there are three menu, on the left there is the clock."},
             {"The three meno are:"},
             {"Applications:"},
             {"In this menu there are another 5 menues"},
             {"Accessories: You can write with the memo, count with the calculator and start a Windows program."},
             {"Games: You can play Sudoku, Tria and Pacman."},
             {"Graphics: You can look at your images with the album and draw with Paint."},
             {"Internet:You can open the browser for Internet."},
             {"Office: You can open Word, Excel and Powerpoint.", false},
             {"Resources:"},
             {"In this menu there are seven tipe of menu."},
             {"Home: You can open the folders of your files."},
             {"Desktop: You can open the desktop folder."},
             {"Video: You can look at your videos."},
             {"Images: You can look at your images."},
             {"Documents: You can open your documents."},
             {"Computer: You can look at all the files of the computer.", false},
             {"System:"},
             {"In this menu there are four menu"},
             {"Preferences: Allow to change the wallpaper of the four desktops"},
             {"Administration: Allow to install Brambleden"},
             {"Help: You can read this help."},
             {"Close session: You can shutdown or restart the computer, or go back to Windows.", false},
         })},
        {QStringLiteral("Bottom bar"),
         {QStringLiteral("On the left there are four different wallpaperthat you can change with a click."), QString(),
          QStringLiteral("When you minimize a window, it compare in the bottom bar:"), QString()}},
        {QStringLiteral("Windows help"),
         {QStringLiteral("On the top/right there are three buttons, for minimize, enlarge and close window."),
          QString(), QStringLiteral("In the top bar you can click and view this help"), QString(),
          QStringLiteral(
              "In the bottom bar you can click on \"prev\" or \"next\" for navigate in the window content")}},
        {QStringLiteral("Desktop help"),
         {QStringLiteral(
              "In the desktop there are three folders(computer, home, trash), a main menu bar and a bottom bar."),
          QString(), QStringLiteral("Computer: There are all the files of the computer."),
          QStringLiteral("Home: There are folders for save files(download, music, video, documents, web-site, images)"),
          QStringLiteral("Trash: There are the files you removed.")}},
    }};
}
} // namespace

const HelpPage& helpPage(int page)
{
    // Built on the first call and kept until the program ends, so the returned references stay
    // valid between calls.
    static const std::array<HelpPage, kLastHelpPage> pages = makePages();
    // Page 2 reads index 1. Page 0 gives -1, which the cast turns into a huge index, so at()
    // throws std::out_of_range for it just as for page 6.
    return pages.at(std::size_t(page - kFirstHelpPage));
}

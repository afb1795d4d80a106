/*
 * Finds the drawing function for a picture's name by comparing it with the keys of a constant
 * table, one after another. Two keys may share a function, as "internet" and "browser" do. An
 * unknown name gives nullptr, which the caller has to test before calling.
 */
#include "Motifs.h"

#include <array>
#include <utility>

namespace motif {

Motif named(std::string_view name)
{
    // The 32 must follow the number of entries: one more entry fails to compile, one fewer leaves
    // a null entry at the end.
    static constexpr std::array<std::pair<std::string_view, Motif>, 32> kTable{{
        {"preferences", sliders},
        {"administration", shield},
        {"help", help},
        {"close-session", power},
        {"home", house},
        {"desktop", desktop},
        {"video", clapper},
        {"images", pictures},
        {"documents", documents},
        {"computer", monitor},
        {"accessories", toolbox},
        {"games", gamepad},
        {"graphics", artistPalette},
        {"internet", globe},
        {"office", briefcase},
        {"memo", notepad},
        {"calculator", calculator},
        {"windows", launcher},
        {"sudoku", sudoku},
        {"tria", tria},
        {"pacman", pacman},
        {"album", album},
        {"paint", brush},
        {"word", word},
        {"excel", sheet},
        {"powerpoint", slides},
        {"cddvd", disc},
        {"download", download},
        {"trash", bin},
        {"music", notes},
        {"web", webPage},
        {"browser", globe},
    }};
    for (const auto& [key, motif] : kTable)
        if (key == name)
            return motif;
    return nullptr;
}

} // namespace motif

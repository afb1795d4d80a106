// Pacman's high-score file: its first line, shown at New and compared at game over.
#include "FuzzBytes.h"
#include "games/pacman/PacmanHighScore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The game reads no more than this of the file.
    const QByteArray start = fuzzBytes(data, size).left(PacmanHighScore::kReadBytes);
    const std::optional<QString> line = PacmanHighScore::firstLineIn(start);
    const std::optional<int> score = PacmanHighScore::scoreIn(start);
    if (line)
        FUZZ_CHECK(line->size() <= PacmanHighScore::kLongestFirstLine && !line->contains(u'\n'));
    if (score) {
        FUZZ_CHECK(line.has_value());
        // What the game writes for a score reads back as that score.
        FUZZ_CHECK(PacmanHighScore::scoreIn(QByteArray::number(*score) + "\r\n") == score);
    }
    return 0;
}

#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Reads the #include lines of every source file under a source root and
// reports the includes that reach up a floor (the floors are listed in
// include_floors.cpp and drawn in docs/ARCHITECTURE.md), game code that
// includes a platform library header, and groups of files that include
// each other in a circle.
struct IncludeBreach {
    std::string file;    // relative to the source root
    int line = 0;
    std::string header;  // as written between the quotes or brackets
    std::string rule;    // which rule it breaks, in words

    std::string describe() const;
};

std::vector<IncludeBreach> findIncludeBreaches(const std::filesystem::path& sourceRoot);

// The groups of source units (a header with the .cpp files that implement
// it) that reach each other through includes, each sorted by name, e.g.
// {"puzzle/board/board_generator", "puzzle/board/brain_of_game"}. The engine
// is left out: its object, component and runtime are one piece.
std::vector<std::vector<std::string>> findIncludeCircles(const std::filesystem::path& sourceRoot);

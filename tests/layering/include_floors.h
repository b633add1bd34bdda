#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Reads the #include lines of every source file under a source root and
// reports those that reach across a floor: a file below the screens that
// includes a screen header, the engine or the shared scene words including
// game headers, game code including the platform libraries' headers.
struct IncludeBreach {
    std::string file;    // relative to the source root
    int line = 0;
    std::string header;  // as written between the quotes or brackets
    std::string rule;    // which floor rule it breaks, in words

    std::string describe() const;
};

std::vector<IncludeBreach> findIncludeBreaches(const std::filesystem::path& sourceRoot);

#pragma once
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

// Where the game keeps its settings: the folder named on the command line,
// else $XDG_DATA_HOME/tessaline, else ~/.local/share/tessaline. A relative or
// empty XDG_DATA_HOME is ignored, as the XDG base directory rules ask.
inline std::filesystem::path dataFolderFor(const std::optional<std::string>& override, const char* xdgDataHome,
                                           const char* home) {
    if (override) return std::filesystem::path(*override);
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "tessaline";
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "tessaline";
    return std::filesystem::path(".tessaline");  // no home at all: next to the working folder
}

// Creates the folder (and its parents) when missing; false with `error` set
// when it cannot be created or is not a folder.
inline bool ensureDataFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        error = "cannot create the data folder " + folder.string() + (ec ? ": " + ec.message() : ": not a folder");
        return false;
    }
    return true;
}

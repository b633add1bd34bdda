/*
 * Finds a font file for the texts and explains in one line when there is none that opens. findFont
 * only checks that a file exists; fontProblem takes the same choice further and opens it with
 * SDL_ttf.
 */
#include "engine/backend/sdl/font_finder.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine::sdl {
namespace fs = std::filesystem;

namespace {
// The error_code form returns false for a missing or unreachable path instead of throwing.
bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Walks the whole tree and returns the first match, in whatever order the file system lists the
// folders. Unreadable folders are skipped, and any other error ends the search with an empty
// result.
std::string searchBelow(const fs::path& root, const std::string& fileName) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return {};
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec))
        if (it->path().filename() == fileName && isFile(it->path())) return it->path().string();
    return {};
}
// Empty when the file opens as a font, else the reason it does not.
std::string openError(const std::string& path) {
    if (!isFile(path)) return "no such file";
    // SDL_ttf must be started before a font can be opened. It is left running afterwards.
    if (!TTF_WasInit() && TTF_Init() != 0) return TTF_GetError();
    // The size is only for the trial; the font is closed again at once.
    TTF_Font* font = TTF_OpenFont(path.c_str(), 12);
    if (!font) return TTF_GetError();
    TTF_CloseFont(font);
    return {};
}
}  // namespace

std::string fontProblem() {
    // Checked apart from findFont, which passes over a variable naming no file and falls back to
    // DejaVu Sans. Here the wrong setting is reported even if that fallback exists.
    if (const char* env = std::getenv("TESSALINE_FONT"); env && *env) {
        const std::string why = openError(env);
        if (why.empty()) return {};
        return "TESSALINE_FONT names " + std::string(env) + ", which cannot be opened as a font (" + why +
               "): set it to a .ttf file, or unset it to use DejaVu Sans from the fonts-dejavu-core package";
    }
    const std::string path = findFont(false);
    if (path.empty()) return kNoFontMessage;
    const std::string why = openError(path);
    if (why.empty()) return {};
    return "the font " + path + " cannot be opened (" + why +
           "): install the fonts-dejavu-core package, or set TESSALINE_FONT to a .ttf file";
}

std::string findFont(bool bold) {
    // The named file serves for both bold and regular. A variable that is set but empty counts as
    // unset.
    if (const char* env = std::getenv("TESSALINE_FONT"); env && *env && isFile(env)) return env;
    const std::string file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    static const char* const kDirs[] = {
        "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
        "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts", "/usr/share/fonts",
        "/Library/Fonts", "C:/Windows/Fonts",
    };
    // The fixed folders are tried in order first, as a few direct checks cost far less than the
    // walk below.
    for (const char* dir : kDirs)
        if (isFile(fs::path(dir) / file)) return (fs::path(dir) / file).string();
    return searchBelow("/usr/share/fonts", file);
}

}  // namespace engine::sdl

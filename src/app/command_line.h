/*
 * Turns the argument list into one AppOptions record or a single error sentence, without printing
 * or exiting itself. The parser walks the arguments once from left to right, and an option that
 * takes a value also consumes the argument after it, so a repeated option keeps its last value.
 * Rules that involve several options are checked only after the walk, which lets the options come
 * in any order. The caller prints the usage text or the error and chooses the exit code.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The game's command line. Header-only so the executable stays one
// translation unit and tests can parse command lines directly.
struct AppOptions {
    bool help = false;
    bool version = false;
    std::string iconFile;  // --write-icon FILE: render the application icon and exit
    int iconSize = 256;    // --icon-size N
    bool headless = false;
    std::string script;                 // --script FILE (headless)
    std::optional<std::string> dataDir;  // --data-dir DIR
    // When absent, main seeds a headless run with 1 and a windowed run from the clock.
    std::optional<uint32_t> seed;        // --seed N
    bool quickLoad = false;
    bool ads = false;
    bool editor = false;
    bool verbose = false;  // every log line on standard error, not only warnings and errors
    std::string exportMode;  // "", "levels" or "solutions"
    std::string exportDir = ".";
    int width = 540;
    int height = 960;
    // Main fits the window to the display only while this is false, so an explicit 540 x 960
    // differs from the default.
    bool sizeGiven = false;  // --width or --height on the command line
    std::optional<long long> frames;  // --frames N (headless without a script)
};

// The defaults quoted here (540 x 960, 256) are typed by hand, so change them together with the
// AppOptions initialisers.
inline const char* kUsage =
    "Usage: tessaline [options]\n"
    "  --headless            run without a window (fixed 1/60 s frames)\n"
    "  --script FILE         run a scripted session (headless)\n"
    "  --frames N            headless without a script: run N frames\n"
    "  --data-dir DIR        settings folder (default $XDG_DATA_HOME/tessaline\n"
    "                        or ~/.local/share/tessaline)\n"
    "  --seed N              seed of the random source\n"
    "  --width W --height H  window or viewport size in pixels (540 x 960)\n"
    "  --quick-load          skip the splash animation\n"
    "  --ads                 show the house interstitial after a level\n"
    "  --editor              run as the desktop editor platform kind\n"
    "  --verbose             print every log line, not only warnings and errors\n"
    "  --export levels|solutions --export-dir DIR\n"
    "                        write the level or solution texts to DIR\n"
    "  --write-icon FILE     write the application icon as a PNG file and exit\n"
    "  --icon-size N         its width and height in pixels (256)\n"
    "  --version             show the version and exit\n"
    "  --help                show this text\n";

namespace app_detail {
inline bool parseWhole(const std::string& text, long long& out) {
    if (text.empty()) return false;
    size_t used = 0;
    try {
        // Reads the longest decimal prefix and throws when there is none or it overflows long
        // long; both cases end as false.
        out = std::stoll(text, &used, 10);
    } catch (...) {
        return false;
    }
    // Rejects trailing text: "12x" stops with used at 2 while the size is 3.
    return used == text.size();
}
}  // namespace app_detail

// Parses argv into options; on a bad command line returns nullopt and sets
// `error` to one line naming the problem.
inline std::optional<AppOptions> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    // Advances the caller's index onto the value, so the loop does not read it as an option. The
    // next argument is taken whatever it looks like, even with leading dashes.
    auto value = [&](size_t& i, const std::string& flag) -> std::optional<std::string> {
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        return args[++i];
    };
    // The range is checked in long long, before the caller narrows the result, so each caller's
    // limits must fit its target type.
    auto number = [&](size_t& i, const std::string& flag, long long min, long long max) -> std::optional<long long> {
        auto v = value(i, flag);
        if (!v) return std::nullopt;
        long long n = 0;
        if (!app_detail::parseWhole(*v, n) || n < min || n > max) {
            error = flag + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got '" + *v + "'";
            return std::nullopt;
        }
        return n;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Parsing goes on after this, so a bad option later in the line still gives an error
        // instead of the help.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--write-icon") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            o.iconFile = *v;
        } else if (a == "--icon-size") {
            auto n = number(i, a, 16, 1024);
            if (!n) return std::nullopt;
            o.iconSize = int(*n);
        }
        else if (a == "--headless") o.headless = true;
        else if (a == "--quick-load") o.quickLoad = true;
        else if (a == "--ads") o.ads = true;
        else if (a == "--editor") o.editor = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--script") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--data-dir") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            // A given folder takes precedence over the environment, so an empty one would become
            // an empty path.
            if (v->empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            o.dataDir = *v;
        } else if (a == "--export") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            if (*v != "levels" && *v != "solutions") {
                error = "--export takes levels or solutions, got '" + *v + "'";
                return std::nullopt;
            }
            o.exportMode = *v;
        } else if (a == "--export-dir") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            o.exportDir = *v;
        } else if (a == "--seed") {
            // The upper limit is the largest uint32_t; 4294967296 is refused instead of wrapping
            // to 0.
            auto n = number(i, a, 0, 4294967295LL);
            if (!n) return std::nullopt;
            o.seed = uint32_t(*n);
        } else if (a == "--width" || a == "--height") {
            auto n = number(i, a, 90, 16384);
            if (!n) return std::nullopt;
            (a == "--width" ? o.width : o.height) = int(*n);
            // One dimension alone is enough: "--width 800" gives 800 x 960 and counts as a chosen
            // size.
            o.sizeGiven = true;
        } else if (a == "--frames") {
            // The upper limit also fits an int, to which main narrows the count.
            auto n = number(i, a, 0, 1'000'000'000LL);
            if (!n) return std::nullopt;
            o.frames = *n;
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    if (!o.script.empty() && !o.headless) {
        error = "--script runs headless; add --headless";
        return std::nullopt;
    }
    // Tests whether the option was given, not its value, so "--frames 0" counts too.
    if (o.frames && !o.headless) {
        error = "--frames runs headless; add --headless";
        return std::nullopt;
    }
    // Icon, version and help runs are exempt because main returns before it starts the game.
    if (o.headless && !o.frames && o.script.empty() && o.iconFile.empty() && !o.version && !o.help) {
        // Nothing would ever end such a run: the game only quits on a player's back key.
        error = "--headless needs --script FILE or --frames N";
        return std::nullopt;
    }
    if (o.frames && !o.script.empty()) {
        error = "--frames and --script do not go together; the script says how many frames to run";
        return std::nullopt;
    }
    return o;
}

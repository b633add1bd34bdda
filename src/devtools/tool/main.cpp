// tessaline-tools: builds, checks and solves path-puzzle levels.
//
//   tessaline-tools catalogue generate --seed N --out DIR [--threads T] [--worlds W,W...]
//   tessaline-tools catalogue verify [DIR]
//   tessaline-tools catalogue efforts [DIR]
//   tessaline-tools solve [--max-states N] [--time-limit SECONDS] LEVELTEXT
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "devtools/catalogue/catalogue_generator.h"
#include "devtools/catalogue/catalogue_level.h"
#include "devtools/catalogue/catalogue_verifier.h"
#include "devtools/catalogue/disc_layouts.h"
#include "devtools/catalogue/export_lines.h"
#include "devtools/catalogue/solving_effort.h"
#include "app/version.h"
#include "engine/log.h"
#include "devtools/solve/budgeted_solve.h"

namespace {

// Returns the exit code 2 instead of exiting, so a command can refuse its arguments with `return
// usage();` at the point where it finds the mistake. The text goes to stderr, which keeps stdout
// for results.
int usage() {
    std::cerr << "usage:\n"
                 "  tessaline-tools catalogue generate --seed N --out DIR [--threads T] [--worlds W,W...]\n"
                 "  tessaline-tools catalogue verify [DIR]\n"
                 "  tessaline-tools catalogue efforts [DIR]\n"
                 "  tessaline-tools solve [--max-states N] [--time-limit SECONDS] LEVELTEXT\n"
                 "  tessaline-tools --version\n";
    return 2;
}

// Accepts plain decimal digits only: an empty text, a sign, a space or a suffix gives false and
// leaves value alone. The cap of 19 digits keeps std::stoull from throwing, since
// 9999999999999999999 still fits in 64 bits while some 20-digit numbers do not.
bool parseNumber(const std::string& text, unsigned long long& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 19) return false;
    value = std::stoull(text);
    return true;
}

// Each option is matched together with its value, so an option whose value is missing or out of
// range fails its own condition and drops through to usage. Nothing is generated or written until
// the whole argument list has been accepted.
int generate(const std::vector<std::string>& args) {
    devtools::CatalogueGeneration generation;
    std::string out;
    bool haveSeed = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        unsigned long long value = 0;
        if (args[i] == "--seed" && i + 1 < args.size() && parseNumber(args[i + 1], value)) {
            generation.seed = value;
            haveSeed = true;
            ++i;
        } else if (args[i] == "--worlds" && i + 1 < args.size() && generation.worlds.empty()) {
            // The empty() test in the condition admits this option once; a second --worlds ends in
            // usage. "1,3" gives worlds 1 and 3, while "1,,3" is refused because its middle item
            // is empty.
            std::stringstream list(args[++i]);
            for (std::string item; std::getline(list, item, ',');) {
                if (!parseNumber(item, value) || value >= devtools::kWorldCount) return usage();
                generation.worlds.push_back(static_cast<int>(value));
            }
            // An empty list argument yields no items, so the loop above never runs and this test
            // has to catch it.
            if (generation.worlds.empty()) return usage();
        } else if (args[i] == "--out" && i + 1 < args.size()) {
            out = args[++i];
        } else if (args[i] == "--threads" && i + 1 < args.size() && parseNumber(args[i + 1], value) && value > 0 &&
                   value <= 64) {
            generation.threads = static_cast<int>(value);
            ++i;
        } else {
            return usage();
        }
    }
    // Seed 0 is a valid seed, so haveSeed records that one was given instead of testing the value.
    if (!haveSeed || out.empty()) return usage();
    const auto started = std::chrono::steady_clock::now();
    const devtools::GeneratedCatalogue catalogue = devtools::generateCatalogue(generation);
    devtools::writeCatalogue(catalogue, out);
    // The disc levels come from the same seed and go beside the catalogue, one per line. Binary
    // mode keeps '\n' as a single byte on every platform.
    std::ofstream discs(out + "/disc_levels.txt", std::ios::binary);
    for (const std::string& level : devtools::generateDiscLevels(generation.seed)) discs << level << '\n';
    // A failed open leaves the stream in its failed state through the loop, so this test catches
    // that as well as a write error seen so far. The exception reaches main, which returns 1.
    if (!discs) throw std::runtime_error("cannot write " + out + "/disc_levels.txt");
    // The time covers generating and writing, disc levels included.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("generated the catalogue with seed %llu on %d threads in %.1f s\n",
                static_cast<unsigned long long>(generation.seed), generation.threads, seconds);
    return 0;
}

// Takes a folder, or the built-in catalogue when none is named. Problems in the levels give 1, the
// same code main returns for an exception; only the latter prints an "error:" line.
int verify(const std::vector<std::string>& args) {
    if (args.size() > 1) return usage();
    const devtools::CatalogueTexts texts =
        args.empty() ? devtools::builtInCatalogue() : devtools::readCatalogueFolder(args[0]);
    const devtools::VerifyResult result = devtools::verifyCatalogue(texts);
    std::cout << devtools::formatReport(result);
    return result.problems.empty() ? 0 : 1;
}

// One line per level: world, level index, effort, level text.
int efforts(const std::vector<std::string>& args) {
    if (args.size() > 1) return usage();
    const devtools::CatalogueTexts texts =
        args.empty() ? devtools::builtInCatalogue() : devtools::readCatalogueFolder(args[0]);
    for (int world = 0; world < devtools::kWorldCount; ++world)
        for (std::size_t i = 0; i < texts.levels[world].size(); ++i) {
            // A level text that does not parse throws out of the loop to main, so the listing
            // stops there with exit code 1 after the lines already printed.
            const devtools::CatalogueLevel level = devtools::parseCatalogueLevel(texts.levels[world][i], "0");
            std::printf("%d %zu %.4f %s\n", world, i, devtools::solvingEffort(level), texts.levels[world][i].c_str());
        }
    return 0;
}

// Kept apart from the other results of solve, so a script can tell "undecided" from an answer: 0
// path found, 1 no covering path, 2 bad arguments or board.
constexpr int kGaveUp = 3;

// Result lines go to stdout and search counts and complaints to stderr, so the output can be piped
// on. The options may stand before or after the level text.
int solve(const std::vector<std::string>& args) {
    devtools::SolveBudget budget;
    std::string levelText;
    for (std::size_t i = 0; i < args.size(); ++i) {
        unsigned long long value = 0;
        if (args[i] == "--max-states" && i + 1 < args.size() && parseNumber(args[i + 1], value) && value > 0) {
            budget.maxStates = value;
            ++i;
        } else if (args[i] == "--time-limit" && i + 1 < args.size()) {
            char* end = nullptr;
            double seconds = std::strtod(args[i + 1].c_str(), &end);
            // Refuses text without a number, trailing characters as in "5s", and anything beyond
            // one day (86400 seconds). Writing !(seconds > 0) rather than seconds <= 0 also
            // refuses NaN, for which every such comparison is false.
            if (end == args[i + 1].c_str() || *end != '\0' || !(seconds > 0) || seconds > 86400) return usage();
            budget.maxSeconds = seconds;
            ++i;
        } else if (levelText.empty() && args[i].rfind("--", 0) != 0) {
            // Only one level text is taken: a second one, or an unknown word starting with "--",
            // goes to usage.
            levelText = args[i];
        } else {
            return usage();
        }
    }
    if (levelText.empty()) return usage();
    devtools::CatalogueLevel level;
    try {
        // Caught here and not in main, because main would turn the exception into exit code 1,
        // which for this command means that no path exists.
        level = devtools::parseCatalogueLevel(levelText, "0");
    } catch (const std::exception& e) {
        // Text that is no board at all is an invalid board too, with its code.
        std::cerr << "invalid board: " << e.what() << "\n";
        return 2;
    }
    const devtools::SolveReport report =
        devtools::solveWithinBudget(level.rows, level.columns, level.start, level.blocked, budget);
    switch (report.outcome) {
        case devtools::SolveOutcome::InvalidBoard:
            std::cerr << "invalid board: " << report.detail << "\n";
            return 2;
        case devtools::SolveOutcome::GaveUp:
            // The count belongs to the last and largest attempt, not to the sum of all attempts.
            std::cerr << "gave up after " << report.states << " states (" << report.detail << ")\n";
            return kGaveUp;
        case devtools::SolveOutcome::NoPath:
            // The board line is printed even without a path, but no solution line follows it, so a
            // reader of stdout must not expect lines in pairs.
            std::cout << devtools::levelExportLine(level.rows, level.columns, level.start, level.blocked);
            std::cerr << "no covering path (" << report.states << " search states)\n";
            return 1;
        // The only outcome that leaves the switch; the board line and the solution line are
        // printed below.
        case devtools::SolveOutcome::Found: break;
    }
    std::cout << devtools::levelExportLine(level.rows, level.columns, level.start, level.blocked);
    std::cout << devtools::solutionExportLine(report.path);
    std::cerr << report.states << " search states\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The commands write their own messages to stderr, so the engine log's echo is switched off
    // before any of them runs.
    engine::Log::setEchoToStderr(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    // Recognised only as the sole argument; with anything after it, the call ends in usage.
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << versionLine("tessaline-tools") << "\n";
        return 0;
    }
    try {
        // The size test comes first: it makes args[1] and begin() + 2 valid. Each command receives
        // only the words after its own name, possibly none.
        if (args.size() >= 2 && args[0] == "catalogue" && args[1] == "generate")
            return generate({args.begin() + 2, args.end()});
        if (args.size() >= 2 && args[0] == "catalogue" && args[1] == "verify")
            return verify({args.begin() + 2, args.end()});
        if (args.size() >= 2 && args[0] == "catalogue" && args[1] == "efforts")
            return efforts({args.begin() + 2, args.end()});
        if (!args.empty() && args[0] == "solve") return solve({args.begin() + 1, args.end()});
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
    // Reached when no command matched, including a bare call or "catalogue" without a known second
    // word.
    return usage();
}

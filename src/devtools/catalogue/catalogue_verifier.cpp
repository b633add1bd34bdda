/*
 * Checks a catalogue of level and solution texts against the shape, range and sharing rules of its
 * worlds, and turns the findings into a printable report. The texts come either from the content
 * built into the program or from a folder, and both loaders fill the same structure.
 * verifyCatalogue parses the lines, replays the stored solutions and runs the covering path search
 * on levels that pass, gathering faults as text and figures per world. formatReport then prints
 * both, leaving out worlds and quality lines for which nothing was measured.
 */
#include "devtools/catalogue/catalogue_verifier.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "content/embedded.h"
#include "devtools/catalogue/catalogue_level.h"
#include "devtools/catalogue/disc_layouts.h"
#include "devtools/catalogue/effort_curve.h"
#include "devtools/catalogue/level_difficulty.h"
#include "devtools/catalogue/level_generator.h"
#include "devtools/catalogue/solving_effort.h"
#include "puzzle/catalogue/catalogue_text.h"
#include "puzzle/search/covering_path_search.h"

namespace devtools {

namespace {

// Binary mode keeps the bytes as they are, without line-end translation. A file that cannot be
// opened gives an empty string, not an exception.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Both loaders build their names here, so the embedded content and a folder must use the same file
// names.
std::string worldFile(int world) { return "world" + std::to_string(world) + ".txt"; }

// The level's own checks; appends problems prefixed with `where`.
void checkLevel(int world, int index, const CatalogueLevel& level, const std::string& where,
                std::vector<std::string>& problems) {
    const SlotShape shape = slotShape(world, index);
    if (level.rows != shape.rows || level.columns != shape.columns)
        problems.push_back(where + "size " + std::to_string(level.rows) + "x" + std::to_string(level.columns) +
                           ", expected " + std::to_string(shape.rows) + "x" + std::to_string(shape.columns));
    const int blocked = static_cast<int>(level.blocked.size());
    if (blocked < shape.minBlocked || blocked > shape.maxBlocked)
        problems.push_back(where + std::to_string(blocked) + " blocked cells, expected " +
                           std::to_string(shape.minBlocked) + " … " + std::to_string(shape.maxBlocked));
    // The vectors below are sized by the board and the replay divides by the column count, so a
    // size out of bounds ends the checks for this level here.
    if (level.rows < 3 || level.rows > 12 || level.columns < 3 || level.columns > 12) {
        problems.push_back(where + "size outside 3 … 12");
        return;
    }
    const int cells = level.rows * level.columns;
    std::vector<char> isBlocked(cells, 0);
    for (int cell : level.blocked) {
        if (cell < 0 || cell >= cells) {
            problems.push_back(where + "blocked cell " + std::to_string(cell) + " off the board");
            continue;
        }
        // A repeated cell still counts in blocked.size(), so it also lowers openCount() and can
        // bring a second problem about the solution's length.
        if (isBlocked[cell]) problems.push_back(where + "blocked cell " + std::to_string(cell) + " repeated");
        isBlocked[cell] = 1;
    }
    if (level.start < 0 || level.start >= cells || isBlocked[level.start]) {
        problems.push_back(where + "start cell off the board or blocked");
        return;
    }

    // Replay the stored solution.
    const std::vector<int>& path = level.solution;
    if (path.empty() || path.front() != level.start) problems.push_back(where + "solution does not begin on the start");
    // Together with the replay below this proves full cover: a path of distinct open cells that is
    // as long as the number of open cells leaves none out. On a 3 x 3 board with 2 blocked cells
    // the path must hold 7.
    if (static_cast<int>(path.size()) != level.openCount())
        problems.push_back(where + "solution has " + std::to_string(path.size()) + " cells, expected " +
                           std::to_string(level.openCount()));
    std::vector<char> visited(cells, 0);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const int cell = path[i];
        // The bounds are tested first because the cell then indexes both vectors. The replay stops
        // at the first bad step, so one fault does not set off a string of others.
        if (cell < 0 || cell >= cells || isBlocked[cell] || visited[cell]) {
            problems.push_back(where + "solution enters cell " + std::to_string(cell) + " that is blocked, taken or off the board");
            break;
        }
        visited[cell] = 1;
        if (i > 0) {
            const int prev = path[i - 1];
            const bool vertical = std::abs(cell - prev) == level.columns;
            // Neighbouring numbers can lie in different rows: with 5 columns, cells 4 and 5 differ
            // by 1, but 4 / 5 is row 0 and 5 / 5 is row 1, so that step is a jump.
            const bool horizontal = std::abs(cell - prev) == 1 && cell / level.columns == prev / level.columns;
            if (!vertical && !horizontal) {
                problems.push_back(where + "solution jumps from " + std::to_string(prev) + " to " + std::to_string(cell));
                break;
            }
        }
    }
}

// Takes a copy, so sorting leaves the caller's values in level order, which the split into fifths
// relies on. An even count gives the upper of the two middle values: 1, 2, 3, 4 gives 3. No values
// give zero.
template <typename T>
T median(std::vector<T> values) {
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

// The efforts must be in level order, since both the rank correlation and the fifths go by
// position. An empty list gives an empty string.
std::string formatEffortLine(const std::vector<double>& efforts) {
    if (efforts.empty()) return {};
    std::ostringstream out;
    char part[96];
    std::snprintf(part, sizeof part, "  effort: rank correlation with the level %.2f; fifths' medians",
                  rankCorrelationWithIndex(efforts));
    out << part;
    const std::vector<double> medians = fifthMedians(efforts);
    for (double m : medians) {
        std::snprintf(part, sizeof part, " %.2f", m);
        out << part;
    }
    out << " (dead ends";
    for (double m : medians) {
        // The efforts are on a log(1 + n) scale, and expm1 turns them back into dead ends: a
        // median of 2.00 is shown as 6.4.
        std::snprintf(part, sizeof part, " %.1f", std::expm1(m));
        out << part;
    }
    const StandOut worst = largestRatioToFifthMedian(efforts);
    std::snprintf(part, sizeof part, "); largest level / its fifth's median %.1f (index %d)%s\n", worst.ratio,
                  worst.index, fifthsRise(efforts) ? "" : "; fifths do not rise");
    out << part;
    return out.str();
}

CatalogueTexts builtInCatalogue() {
    CatalogueTexts texts;
    for (int world = 0; world < kWorldCount; ++world) {
        texts.levels[world] = catalogue_text::textLines(embeddedContent("levels/" + worldFile(world)));
        texts.solutions[world] = catalogue_text::textLines(embeddedContent("solutions/" + worldFile(world)));
    }
    texts.discLevels = catalogue_text::textLines(embeddedContent("disc_levels.txt"));
    return texts;
}

// Expects the layout that writeCatalogue fills, with disc_levels.txt beside the two subfolders.
CatalogueTexts readCatalogueFolder(const std::string& folder) {
    CatalogueTexts texts;
    for (int world = 0; world < kWorldCount; ++world) {
        texts.levels[world] = catalogue_text::textLines(fileText(folder + "/levels/" + worldFile(world)));
        texts.solutions[world] = catalogue_text::textLines(fileText(folder + "/solutions/" + worldFile(world)));
    }
    texts.discLevels = catalogue_text::textLines(fileText(folder + "/disc_levels.txt"));
    return texts;
}

VerifyResult verifyCatalogue(const CatalogueTexts& texts, const VerifyOptions& options) {
    VerifyResult result;
    std::vector<std::string>& problems = result.problems;
    for (int world = 0; world < kWorldCount; ++world) {
        const std::string worldName = "world " + std::to_string(world);
        // The loop below indexes 160 lines in both lists, so a world with any other count is
        // reported once and skipped. It then has no searches, and formatReport leaves it out.
        if (texts.levels[world].size() != kLevelsPerWorld || texts.solutions[world].size() != kLevelsPerWorld) {
            problems.push_back(worldName + ": " + std::to_string(texts.levels[world].size()) + " levels and " +
                               std::to_string(texts.solutions[world].size()) + " solutions, expected 160 each");
            continue;
        }
        WorldReport& report = result.worlds[world];
        // Starts above any possible count, so the first level that parses sets both minimums.
        report.minOpen = report.minBlocked = 1 << 30;
        int unsortedLevels = 0;
        for (int index = 0; index < kLevelsPerWorld; ++index) {
            const std::string where = worldName + " level " + std::to_string(index) + ": ";
            const std::string& levelText = texts.levels[world][index];
            const std::string& solutionText = texts.solutions[world][index];
            // Measured before parsing, so a level that is rejected further down still counts
            // towards the longest texts.
            result.longestLevelText = std::max(result.longestLevelText, levelText.size());
            result.longestSolutionText = std::max(result.longestSolutionText, solutionText.size());
            if (auto fixed = fixedLevelText(world, index); fixed && *fixed != levelText)
                problems.push_back(where + "differs from the fixed level text");
            CatalogueLevel level;
            try {
                level = parseCatalogueLevel(levelText, solutionText);
            } catch (const std::exception& e) {
                // A text that cannot be parsed costs only its own level; the rest of the world is
                // still checked. Such a level does not enter the blocked and open ranges.
                problems.push_back(where + e.what());
                continue;
            }
            // Remembers the number of problems so that the test after checkLevel can tell whether
            // this level added one. A difference from the fixed text was recorded earlier and does
            // not keep the level from being searched.
            const std::size_t before = problems.size();
            checkLevel(world, index, level, where, problems);
            if (!std::is_sorted(level.blocked.begin(), level.blocked.end())) ++unsortedLevels;
            const int blocked = static_cast<int>(level.blocked.size());
            report.minBlocked = std::min(report.minBlocked, blocked);
            report.maxBlocked = std::max(report.maxBlocked, blocked);
            report.minOpen = std::min(report.minOpen, level.openCount());
            report.maxOpen = std::max(report.maxOpen, level.openCount());
            // Only a level that passed checkLevel goes on to the search and the measurements, so
            // those get a board with its start and blocked cells in range. The ranges above
            // already include the level either way.
            if (problems.size() != before) continue;

            const auto started = std::chrono::steady_clock::now();
            puzzle::SearchLimits limits;
            limits.maxNodes = 20'000'000;
            limits.checks = puzzle::PruningChecks::all();
            limits.keepFirstPath = true;  // the stored solutions of worlds 0-3 are first paths
            const puzzle::SearchResult found =
                puzzle::searchCoveringPath(level.rows, level.columns, level.start, level.blocked, limits);
            // Times and node counts are added together for each searched level, so the two lists
            // have the same length; formatReport tests one of them for being empty before it takes
            // the maximum of both.
            report.searchMillis.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
            report.searchNodes.push_back(found.nodes);
            // Worlds 0 to 3 must store exactly the path this search finds first, so a change to
            // the search order or to these limits can make their solutions fail here. For the
            // later worlds a valid replay and a found path are enough.
            if (found.outcome != puzzle::SearchOutcome::Found)
                problems.push_back(where + "the search finds no covering path");
            else if (world <= 3 && found.path != level.solution)
                problems.push_back(where + "stored solution is not the search's first path");

            // Without this option the lists stay empty and formatReport drops its quality lines.
            // With it, solutions, scores and efforts gain one entry per searched level, in level
            // order.
            if (options.measureQuality) {
                report.solutions.push_back(puzzle::boundedPathCount(level.rows, level.columns, level.start,
                                                                    level.blocked, kVerifyCountCap));
                const LevelDifficulty difficulty = measureDifficulty(level);
                report.scores.push_back(difficulty.score);
                report.decisions += difficulty.decisions;
                report.traps += difficulty.traps;
                report.efforts.push_back(solvingEffort(level));
            }
        }
        const WorldRanges expected = worldRanges(world);
        // Both ends must be met exactly: a world whose levels are all within their own shapes
        // still fails if none of them reaches the expected fewest or most.
        if (report.minBlocked != expected.minBlocked || report.maxBlocked != expected.maxBlocked)
            problems.push_back(worldName + ": blocked cells span " + std::to_string(report.minBlocked) + " … " +
                               std::to_string(report.maxBlocked) + ", expected " + std::to_string(expected.minBlocked) +
                               " … " + std::to_string(expected.maxBlocked));
        if (report.minOpen != expected.minOpen || report.maxOpen != expected.maxOpen)
            problems.push_back(worldName + ": open cells span " + std::to_string(report.minOpen) + " … " +
                               std::to_string(report.maxOpen) + ", expected " + std::to_string(expected.minOpen) +
                               " … " + std::to_string(expected.maxOpen));
        // Worlds 0 and 3 each have one place that lists its blocked cells out of order; worlds 1
        // and 2 have none. From world 4 on the order is free.
        const int expectedUnsorted = (world == 0 || world == 3) ? 1 : 0;
        if (world <= 3 && unsortedLevels != expectedUnsorted)
            problems.push_back(worldName + ": " + std::to_string(unsortedLevels) +
                               " levels list blocked cells out of order, expected " + std::to_string(expectedUnsorted));
    }

    // A world with the wrong number of lines was only skipped above, so the sizes are tested again
    // before indexing. A level counts as shared when the texts match character for character at
    // the same index.
    if (texts.levels[0].size() == kLevelsPerWorld && texts.levels[1].size() == kLevelsPerWorld) {
        int shared = 0;
        for (int i = 0; i < kLevelsPerWorld; ++i) shared += texts.levels[0][i] == texts.levels[1][i];
        if (shared != kSharedLevelCount)
            problems.push_back("worlds 0 and 1 share " + std::to_string(shared) + " levels, expected 19");
    }
    if (result.longestLevelText > 120 || result.longestSolutionText > 404)
        problems.push_back("texts longer than the catalogue allows: level " + std::to_string(result.longestLevelText) +
                           " (at most 120), solution " + std::to_string(result.longestSolutionText) +
                           " (at most 404)");
    // The disc levels are checked by their own rules, even when the worlds have problems, and
    // their findings join the same list.
    for (const std::string& problem : checkDiscLevels(texts.discLevels)) problems.push_back(problem);
    return result;
}

std::string formatReport(const VerifyResult& result) {
    std::ostringstream out;
    char line[256];
    for (int world = 0; world < kWorldCount; ++world) {
        const WorldReport& r = result.worlds[world];
        if (r.searchNodes.empty()) continue;
        const double maxMillis = *std::max_element(r.searchMillis.begin(), r.searchMillis.end());
        double totalMillis = 0;
        for (double ms : r.searchMillis) totalMillis += ms;
        std::snprintf(line, sizeof line,
                      "world %d: open %d … %d, blocked %d … %d; search states median %llu max %llu, "
                      "time max %.2f ms total %.1f ms\n",
                      world, r.minOpen, r.maxOpen, r.minBlocked, r.maxBlocked,
                      static_cast<unsigned long long>(median(r.searchNodes)),
                      static_cast<unsigned long long>(*std::max_element(r.searchNodes.begin(), r.searchNodes.end())),
                      maxMillis, totalMillis);
        out << line;
        if (!r.solutions.empty()) {
            int unique = 0, few = 0, some = 0, many = 0;
            for (std::uint64_t s : r.solutions) {
                // The bands are 1, 2 to 4, 5 up to the cap, and the rest. The printed labels 5-63
                // and 64+ are fixed text, so they match only while kSolutionCountCap is 64.
                if (s == 1) ++unique;
                else if (s <= 4) ++few;
                else if (s < kSolutionCountCap) ++some;
                else ++many;
            }
            // Counting stops at kVerifyCountCap, so a count that reaches it is a lower bound and
            // is shown as "over" the number just below the cap.
            const auto countText = [](std::uint64_t n) {
                return n >= kVerifyCountCap ? "over " + std::to_string(kVerifyCountCap - 1) : std::to_string(n);
            };
            std::snprintf(line, sizeof line,
                          "  covering paths: median %s, max %s; 1: %d, 2-4: %d, 5-63: %d, 64+: %d; decisions %d, "
                          "traps %d\n",
                          countText(median(r.solutions)).c_str(),
                          countText(*std::max_element(r.solutions.begin(), r.solutions.end())).c_str(), unique, few,
                          some, many, r.decisions, r.traps);
            out << line;
            // Difficulty by fifths of the world shows whether it rises.
            out << "  difficulty by fifth (median):";
            const int n = static_cast<int>(r.scores.size());
            // Multiplying before dividing spreads the remainder over the fifths: 160 scores split
            // into 32 each, while 7 split at 1, 2, 4 and 5 into parts of 1, 1, 2, 1 and 2. With
            // fewer than 5 scores some parts are empty and show 0.0.
            for (int f = 0; f < 5; ++f) {
                std::vector<double> part(r.scores.begin() + n * f / 5, r.scores.begin() + n * (f + 1) / 5);
                std::snprintf(line, sizeof line, " %.1f", median(part));
                out << line;
            }
            std::snprintf(line, sizeof line, "; min %.1f max %.1f\n",
                          *std::min_element(r.scores.begin(), r.scores.end()),
                          *std::max_element(r.scores.begin(), r.scores.end()));
            out << line;
            out << formatEffortLine(r.efforts);
        }
    }
    out << "longest level text " << result.longestLevelText << ", longest solution text "
        << result.longestSolutionText << "\n";
    // The closing line covers the whole catalogue, so problems of worlds that were left out above
    // are listed here as well.
    if (result.problems.empty()) {
        out << "all checks passed\n";
    } else {
        for (const std::string& p : result.problems) out << "PROBLEM " << p << "\n";
    }
    return out.str();
}

}  // namespace devtools

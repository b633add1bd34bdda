/*
 * Makes the list of disc level strings from a seed and checks such a list. generateDiscLevels goes
 * through the indexes in order: a fixed string is taken as it stands, and for the others a full
 * grid is carved down to a drawn disc count and written as text, again and again until the text is
 * new. checkDiscLevels goes the other way, from text back to a Layout, and holds it against the
 * same size table and fixed strings.
 */
#include "devtools/catalogue/disc_layouts.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "devtools/catalogue/random_source.h"

namespace devtools {

namespace {

struct SizeRun {
    int first, last, rows, columns;
};

// Runs include both ends and must join without a gap up to index 199. A generated index in a gap
// would get a 0 by 0 grid, which can never hold the 6 or more discs discTarget asks for, so
// generateDiscLevels would not finish.
constexpr SizeRun kSizeRuns[] = {
    {0, 2, 3, 3},       {3, 6, 3, 4},       {7, 10, 3, 5},      {11, 15, 4, 4},     {16, 20, 4, 5},
    {21, 27, 4, 6},     {28, 34, 4, 7},     {35, 42, 4, 8},     {43, 50, 5, 5},     {51, 59, 5, 6},
    {60, 69, 5, 7},     {70, 79, 5, 8},     {80, 89, 5, 9},     {90, 99, 6, 6},     {100, 109, 6, 7},
    {110, 119, 6, 8},   {120, 129, 6, 9},   {130, 139, 7, 7},   {140, 149, 7, 8},   {150, 159, 7, 9},
    {160, 179, 7, 10},  {180, 199, 7, 11},
};

// The index that carries the largest layout of the list.
constexpr int kFullestLevel = 197;

struct Layout {
    int rows, columns;
    std::vector<char> disc;  // per cell

    int count() const { return static_cast<int>(std::count(disc.begin(), disc.end(), 1)); }

    // Flood fill from the first disc over side neighbours: the discs are one group when the fill
    // reaches as many cells as count() gives. A layout without discs counts as not connected.
    bool connected() const {
        const int cells = rows * columns;
        int first = -1;
        for (int c = 0; c < cells && first < 0; ++c)
            if (disc[c]) first = c;
        if (first < 0) return false;
        std::vector<char> seen(cells, 0);
        std::vector<int> stack{first};
        seen[first] = 1;
        int reached = 0;
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            ++reached;
            const int r = c / columns, col = c % columns;
            const int next[4] = {r > 0 ? c - columns : -1, col + 1 < columns ? c + 1 : -1,
                                 r + 1 < rows ? c + columns : -1, col > 0 ? c - 1 : -1};
            for (int n : next)
                if (n >= 0 && disc[n] && !seen[n]) {
                    // Marked when pushed, not when popped, so a cell reachable from two sides
                    // enters the stack once and reached stays a count of distinct cells.
                    seen[n] = 1;
                    stack.push_back(n);
                }
        }
        return reached == count();
    }

    // An empty line between discs already breaks connectivity, so this matters for the outer rows
    // and columns: without them the layout would be smaller than its stated grid.
    bool touchesEveryLine() const {
        for (int r = 0; r < rows; ++r) {
            bool any = false;
            for (int c = 0; c < columns; ++c) any |= disc[r * columns + c] != 0;
            if (!any) return false;
        }
        for (int c = 0; c < columns; ++c) {
            bool any = false;
            for (int r = 0; r < rows; ++r) any |= disc[r * columns + c] != 0;
            if (!any) return false;
        }
        return true;
    }

    // The scan gives ascending cells, so equal layouts give equal text, which the duplicate test
    // in generateDiscLevels relies on.
    std::vector<int> cells() const {
        std::vector<int> list;
        for (int c = 0; c < rows * columns; ++c)
            if (disc[c]) list.push_back(c);
        return list;
    }
};

// Takes discs off a full grid, one cell (or a cell and its mirror image)
// at a time, never splitting the layout or emptying a row or column.
Layout carveLayout(int rows, int columns, int discs, bool mirrored, RandomSource& random) {
    Layout layout{rows, columns, std::vector<char>(rows * columns, 1)};
    int stuck = 0;
    // stuck counts refused removals in a row. At 400 the carving ends with more discs than asked
    // for, so the caller has to compare the count.
    while (layout.count() > discs && stuck < 400) {
        const int cell = random.below(rows * columns);
        if (!layout.disc[cell]) continue;
        // Same row, with the column counted from the other side: with 5 columns, cell 6 is row 1,
        // column 1, and its mirror is 5 + (4 - 1) = 8. Cell 7 in the middle column mirrors onto
        // itself.
        const int mirror = (cell / columns) * columns + (columns - 1 - cell % columns);
        // A pair comes off only if that does not undershoot the target; otherwise the cell goes
        // alone, so an odd remainder can still be met at the cost of exact symmetry.
        const bool pair = mirrored && mirror != cell && layout.count() - 2 >= discs && layout.disc[mirror];
        Layout next = layout;
        next.disc[cell] = 0;
        if (pair) next.disc[mirror] = 0;
        if (next.connected() && next.touchesEveryLine()) {
            layout = std::move(next);
            stuck = 0;
        } else {
            ++stuck;
        }
    }
    return layout;
}

// Index 100 has 6 by 7 cells: the share is 0.60 + 0.18 * 100 / 199, about 0.69, so 29 of 42, and
// the random shift moves that between 27 and 31. The clamp to kMaxDiscs - 1 keeps 61 for
// kFullestLevel alone.
int discTarget(int index, int cells, RandomSource& random) {
    if (index == kFullestLevel) return kMaxDiscs;
    // The share of the grid holding discs grows from about 60 % to 78 %.
    const double share = 0.60 + 0.18 * index / (kDiscLevelCount - 1) + (random.below(9) - 4) * 0.01;
    return std::clamp(static_cast<int>(std::lround(share * cells)), kMinDiscs, kMaxDiscs - 1);
}

// Splits at commas and strips blanks. An empty piece, a non-digit or more than 6 characters sets
// ok to false and returns the numbers read so far, so an empty text, a trailing comma or a minus
// sign fails, and std::stoi gets only values that fit.
std::vector<int> parseCells(std::string_view text, bool& ok) {
    std::vector<int> numbers;
    ok = true;
    std::size_t from = 0;
    for (;;) {
        std::size_t comma = text.find(',', from);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view piece = text.substr(from, comma - from);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        if (piece.empty() || piece.size() > 6 ||
            !std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            ok = false;
            return numbers;
        }
        numbers.push_back(std::stoi(std::string(piece)));
        if (comma == text.size()) return numbers;
        from = comma + 1;
    }
}

}  // namespace

GridSize discLevelSize(int index) {
    for (const SizeRun& run : kSizeRuns)
        if (index >= run.first && index <= run.last) return {run.rows, run.columns};
    return {0, 0};
}

// The strings must keep the exact spacing of discLevelString, because levels are compared as text.
// An empty view means the index is generated.
std::string_view fixedDiscLevel(int index) {
    switch (index) {
        case 0: return "3, 3, 0, 1, 2, 5, 6, 7, 8";
        case 1: return "3, 3, 0, 1, 2, 4, 6, 7, 8";
        case 2: return "3, 3, 1, 3, 4, 5, 6, 8";
        case 3: return "3, 4, 0, 1, 2, 3, 4, 7, 8";
        case 4: return "3, 4, 0, 2, 4, 5, 6, 7, 8";
        case 199:
            return "7, 11, 2, 3, 4, 6, 7, 9, 10, 11, 12, 15, 16, 18, 19, 20, 21, 22, 25, 26, 27, 30, 31, 32, 33, 35, "
                   "36, 37, 38, 39, 40, 41, 43, 44, 45, 46, 47, 48, 49, 50, 52, 53, 54, 55, 60, 61, 62, 65, 68, 69, "
                   "70, 71, 74, 75, 76";
        default: return {};
    }
}

std::string discLevelString(int rows, int columns, const std::vector<int>& cells) {
    std::string text = std::to_string(rows) + ", " + std::to_string(columns);
    for (int cell : cells) text += ", " + std::to_string(cell);
    return text;
}

std::vector<std::string> generateDiscLevels(std::uint64_t seed) {
    std::vector<std::string> levels;
    std::set<std::string> used;
    for (int index = 0; index < kDiscLevelCount; ++index) {
        if (!fixedDiscLevel(index).empty()) {
            levels.emplace_back(fixedDiscLevel(index));
            used.insert(levels.back());
            continue;
        }
        const GridSize size = discLevelSize(index);
        // Each index has a source of its own, so retries at one index do not shift the draws of
        // later ones.
        RandomSource random(RandomSource::derive(seed, 7000 + index));
        std::string text;
        do {
            const int target = discTarget(index, size.rows * size.columns, random);
            const Layout layout = carveLayout(size.rows, size.columns, target, random.below(2) == 0, random);
            // In a do loop, continue goes to the condition: text is still empty or a string
            // already used, so another try follows.
            if (layout.count() != target) continue;
            text = discLevelString(size.rows, size.columns, layout.cells());
        } while (text.empty() || used.count(text));
        used.insert(text);
        levels.push_back(text);
    }
    return levels;
}

std::vector<std::string> checkDiscLevels(const std::vector<std::string>& levels) {
    std::vector<std::string> problems;
    if (levels.size() != kDiscLevelCount)
        problems.push_back("disc levels: " + std::to_string(levels.size()) + " entries, expected 200");
    int fewest = 1000, most = 0;
    for (int index = 0; index < static_cast<int>(levels.size()) && index < kDiscLevelCount; ++index) {
        const std::string where = "disc level " + std::to_string(index) + ": ";
        const std::string_view fixed = fixedDiscLevel(index);
        if (!fixed.empty() && levels[index] != fixed) problems.push_back(where + "differs from the fixed level");
        bool ok = false;
        const std::vector<int> numbers = parseCells(levels[index], ok);
        if (!ok || numbers.size() < 3) {
            problems.push_back(where + "not a list of numbers");
            continue;
        }
        const GridSize size = discLevelSize(index);
        if (numbers[0] != size.rows || numbers[1] != size.columns) problems.push_back(where + "wrong grid size");
        Layout layout{numbers[0], numbers[1], std::vector<char>(numbers[0] * numbers[1], 0)};
        const std::vector<int> cells(numbers.begin() + 2, numbers.end());
        // Equal neighbours pass is_sorted, so adjacent_find is what catches a repeated cell such
        // as 4, 4.
        if (!std::is_sorted(cells.begin(), cells.end()) ||
            std::adjacent_find(cells.begin(), cells.end()) != cells.end())
            problems.push_back(where + "cells not strictly ascending");
        bool onGrid = true;
        for (int cell : cells) {
            if (cell < 0 || cell >= numbers[0] * numbers[1]) onGrid = false;
            else layout.disc[cell] = 1;
        }
        if (!onGrid) problems.push_back(where + "cell off the grid");
        else if (!layout.connected()) problems.push_back(where + "discs not one connected group");
        const int discs = static_cast<int>(cells.size());
        if (discs < kMinDiscs || discs > kMaxDiscs) problems.push_back(where + "disc count outside 6 … 61");
        fewest = std::min(fewest, discs);
        most = std::max(most, discs);
    }
    // Both ends have to occur: fixed level 2 supplies the 6 discs, and index 197 is generated with
    // 61.
    if (!levels.empty() && (fewest != kMinDiscs || most != kMaxDiscs))
        problems.push_back("disc levels: counts span " + std::to_string(fewest) + " … " + std::to_string(most) +
                           ", expected 6 … 61");
    return problems;
}

}  // namespace devtools

#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace devtools {

// A level with its stored solution, as the catalogue files hold them.
struct CatalogueLevel {
    int rows = 0;
    int columns = 0;
    int start = 0;
    std::vector<int> blocked;   // in listed order
    std::vector<int> solution;  // start cell first

    int openCount() const { return rows * columns - static_cast<int>(blocked.size()); }
    std::string levelText() const;
    std::string solutionText() const;
};

// Comma-joined decimal numbers, no blanks.
std::string joinNumbers(const std::vector<int>& numbers);

// Reads a level text and its solution text; throws std::invalid_argument
// when either is not a plain list of numbers or the level has fewer than
// three. The content is not checked further.
CatalogueLevel parseCatalogueLevel(std::string_view levelText, std::string_view solutionText);

}  // namespace devtools

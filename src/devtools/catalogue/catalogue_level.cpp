/*
 * Converts catalogue levels between their number fields and comma-separated text. Writing joins
 * rows, columns, start and the blocked cells in listed order; reading splits the same sequence by
 * position, so the field order must match in both directions.
 */
#include "devtools/catalogue/catalogue_level.h"

#include <algorithm>
#include <stdexcept>

namespace devtools {

namespace {

std::vector<int> numbersOf(std::string_view text) {
    std::vector<int> numbers;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string_view piece = text.substr(from, comma - from);
        // Nine digits reach at most 999,999,999, so the sum below cannot overflow a 32-bit int.
        // Empty pieces reject an empty text, doubled commas and a trailing comma.
        if (piece.empty() || piece.size() > 9) throw std::invalid_argument("not a number list: " + std::string(text));
        int value = 0;
        for (char c : piece) {
            if (c < '0' || c > '9') throw std::invalid_argument("not a number list: " + std::string(text));
            value = value * 10 + (c - '0');
        }
        numbers.push_back(value);
        if (comma == text.size()) return numbers;
        // After a trailing comma this equals text.size(), so the next round sees an empty piece
        // and throws.
        from = comma + 1;
    }
}

}  // namespace

std::string joinNumbers(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(numbers[i]);
    }
    return text;
}

std::string CatalogueLevel::levelText() const {
    std::vector<int> numbers{rows, columns, start};
    numbers.insert(numbers.end(), blocked.begin(), blocked.end());
    return joinNumbers(numbers);
}

std::string CatalogueLevel::solutionText() const { return joinNumbers(solution); }

CatalogueLevel parseCatalogueLevel(std::string_view levelText, std::string_view solutionText) {
    const std::vector<int> numbers = numbersOf(levelText);
    if (numbers.size() < 3) throw std::invalid_argument("level text with fewer than three numbers: " + std::string(levelText));
    CatalogueLevel level;
    level.rows = numbers[0];
    level.columns = numbers[1];
    level.start = numbers[2];
    // With exactly three numbers the blocked list is empty, which is accepted.
    level.blocked.assign(numbers.begin() + 3, numbers.end());
    level.solution = numbersOf(solutionText);
    return level;
}

}  // namespace devtools

#include "discdemo/levels/disc_number_list.h"

#include "puzzle/catalogue/catalogue_text.h"

namespace discdemo {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Blanks around a number are allowed in disc levels; the number itself is
// read as in level texts.
int parsePiece(std::string_view piece) {
    while (!piece.empty() && isBlank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && isBlank(piece.back())) piece.remove_suffix(1);
    return catalogue_text::parseDecimal(piece);
}

}  // namespace

std::vector<int> parseDiscNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (std::string_view piece : catalogue_text::splitAtCommas(text)) numbers.push_back(parsePiece(piece));
    return numbers;
}

}  // namespace discdemo

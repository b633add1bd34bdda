#include "discdemo/levels/disc_number_list.h"

#include <limits>

#include "engine/errors.h"

namespace discdemo {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int parsePiece(std::string_view piece) {
    while (!piece.empty() && isBlank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && isBlank(piece.back())) piece.remove_suffix(1);
    if (piece.empty()) throw engine::FormatException();
    long long value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9') throw engine::FormatException();
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int>::max()) throw engine::FormatException();
    }
    return static_cast<int>(value);
}

}  // namespace

std::vector<int> parseDiscNumbers(std::string_view text) {
    std::vector<int> numbers;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        if (comma == std::string_view::npos) {
            numbers.push_back(parsePiece(text.substr(from)));
            return numbers;
        }
        numbers.push_back(parsePiece(text.substr(from, comma - from)));
        from = comma + 1;
    }
}

}  // namespace discdemo

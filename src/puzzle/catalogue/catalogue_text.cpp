/*
 * Splits content text into lines and comma lists into numbers. The pieces from splitAtCommas are
 * views into the caller's text, which must outlive them. One bad piece makes parseNumberList
 * throw, so no partial list is returned.
 */
#include "puzzle/catalogue/catalogue_text.h"

#include <limits>

#include "content/embedded.h"
#include "engine/errors.h"

namespace catalogue_text {

std::vector<std::string_view> splitAtCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        if (comma == std::string_view::npos) {
            // The rest is added even when empty, so "3,4," ends with an empty piece, which
            // parseNumberList rejects.
            pieces.push_back(text.substr(from));
            return pieces;
        }
        pieces.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
}

int parseDecimal(std::string_view piece) {
    if (piece.empty()) throw engine::FormatException();
    long long value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9') throw engine::FormatException();
        value = value * 10 + (c - '0');
        // Testing after each digit also keeps the long long from overflowing, since value is
        // within int range before each multiplication.
        if (value > std::numeric_limits<int>::max()) throw engine::FormatException();
    }
    return static_cast<int>(value);
}

std::vector<int> parseNumberList(std::string_view text) {
    std::vector<int> numbers;
    for (std::string_view piece : splitAtCommas(text)) numbers.push_back(parseDecimal(piece));
    return numbers;
}

std::vector<std::string> textLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        // Without a further line break this passes the end and stops the loop. Empty lines in the
        // middle are kept, so later lines keep their index.
        from = end + 1;
    }
    return lines;
}

std::vector<std::string> embeddedLines(std::string_view path) { return textLines(embeddedContent(path)); }

}  // namespace catalogue_text

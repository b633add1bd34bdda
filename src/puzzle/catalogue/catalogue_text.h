#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace catalogue_text {

// Pieces of text between commas; "" gives one empty piece, "1," two pieces.
std::vector<std::string_view> splitAtCommas(std::string_view text);

// A piece made only of decimal digits, as an int. Throws
// engine::FormatException for an empty piece, any other character (blanks
// and signs included) or a value beyond the int range.
int parseDecimal(std::string_view piece);

// Every piece of a comma-separated text, parsed with parseDecimal.
std::vector<int> parseNumberList(std::string_view text);

// The lines of a text (without line ends, "\r\n" accepted; a final line
// break does not start another line).
std::vector<std::string> textLines(std::string_view text);

// The lines of a built-in content file, as textLines.
std::vector<std::string> embeddedLines(std::string_view path);

}  // namespace catalogue_text

#pragma once
#include <string_view>
#include <vector>

namespace discdemo {

// The numbers of a comma-separated text whose pieces may carry blanks
// around them. Throws engine::FormatException for a piece that is empty or
// holds anything but digits, or a number beyond the int range.
std::vector<int> parseDiscNumbers(std::string_view text);

}  // namespace discdemo

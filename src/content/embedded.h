#pragma once
#include <string_view>

// Text of a built-in content file by its path under content/ (for example
// "levels/world0.txt"); empty when no such file was built in.
std::string_view embeddedContent(std::string_view path);

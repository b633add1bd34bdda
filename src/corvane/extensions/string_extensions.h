#pragma once
#include <string>

namespace Corvane::Extensions {

// Text clean-up for strings that arrive with HTML entities and line tags.
// Texts are UTF-8.
class StringExtensions {
public:
    // German umlaut / sharp-s / guillemet entities to characters, "<br>"
    // forms to line breaks, each double blank to one (one pass), then trimmed.
    static std::string Cleanup(const std::string& str);
    // The first maxLength characters (code points, never half a character).
    static std::string Truncate(const std::string& value, int maxLength);
};

}  // namespace Corvane::Extensions

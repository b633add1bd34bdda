/*
 * Cleans marked-up text and cuts UTF-8 text to a number of characters. Cleanup runs its
 * replacements in a fixed order and trims last, so line breaks made from tags at either end are
 * removed as well.
 */
#include "corvane/extensions/string_extensions.h"

#include <utility>

namespace Corvane::Extensions {

namespace {
// The from text must not be empty, or the search would never end.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    size_t at = 0;
    while ((at = s.find(from, at)) != std::string::npos) {
        s.replace(at, from.size(), to);
        // Skips the inserted text so that it is not matched again. This is why the blank pass
        // turns four blanks into two, not one.
        at += to.size();
    }
    return s;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// In UTF-8, each byte of a character after its first has the top bits 10.
bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::string StringExtensions::Cleanup(const std::string& str) {
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&auml;", "\u00e4"}, {"&ouml;", "\u00f6"}, {"&uuml;", "\u00fc"},  {"&Auml;", "\u00c4"},  {"&Ouml;", "\u00d6"},
        {"&Uuml;", "\u00dc"}, {"&szlig;", "\u00df"}, {"&raquo;", "\u00bb"}, {"&laquo;", "\u00ab"},
    };
    std::string s = str;
    for (const auto& [from, to] : kEntities) s = replaceAll(s, from, to);
    for (const char* br : {"<br />", "<br/>", "<br >", "<br>"}) s = replaceAll(s, br, "\n");
    s = replaceAll(s, "  ", " ");
    return trim(s);
}

std::string StringExtensions::Truncate(const std::string& value, int maxLength) {
    // A negative limit means no cut.
    if (value.empty() || maxLength < 0) return value;
    size_t chars = 0, i = 0;
    for (; i < value.size(); ++i) {
        if (isContinuationByte(static_cast<unsigned char>(value[i]))) continue;
        if (chars == size_t(maxLength)) return value.substr(0, i);
        ++chars;
    }
    return value;
}

}  // namespace Corvane::Extensions

/*
 * Turns script text into command lines, and single words into numbers. splitScript cuts the text
 * at newlines, then uses trim and splitWords on each line; all three share isBlank, so the \r of a
 * Windows line ending counts as blank. The two parsers copy their word first because the C
 * conversion functions need a terminated string.
 */
#include "engine/script/script_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace engine::script {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
}  // namespace

// Returns a view into the caller's buffer, so the result is valid only as long as that text.
std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !isBlank(text[i])) ++i;
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

std::vector<ScriptLine> splitScript(std::string_view text) {
    std::vector<ScriptLine> lines;
    int number = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = trim(text.substr(pos, end - pos));
        ++number;
        pos = end + 1;
        if (raw.empty() || raw.front() == '#') continue;
        size_t cut = 0;
        while (cut < raw.size() && !isBlank(raw[cut])) ++cut;
        ScriptLine line;
        line.number = number;
        line.command = std::string(raw.substr(0, cut));
        line.rest = std::string(trim(raw.substr(cut)));
        line.words = splitWords(line.rest);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<long long> parseInteger(std::string_view word) {
    if (word.empty()) return std::nullopt;
    std::string s(word);
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success. The end check then refuses
    // leftovers: "12x" stops after two of its three characters.
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || end != s.c_str() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> parseNumber(std::string_view word) {
    if (word.empty()) return std::nullopt;
    std::string s(word);
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    // isfinite refuses "inf" and "nan", which strtod accepts as whole words.
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace engine::script

/*
 * Reads the dotted paths used by script steps and follows them through a JSON state. The path text
 * is first cut into steps, which then move a pointer from the root until it reaches the value or
 * becomes null. Splitting a line into path and value, and comparing with some tolerance, serve
 * callers that test a state against expected text.
 */
#include "engine/script/script_path.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/script/script_text.h"

namespace engine::script {

namespace {
std::string asText(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

const nlohmann::json* selectInArray(const nlohmann::json& array, std::string_view selector) {
    if (!array.is_array()) return nullptr;
    size_t eq = selector.find('=');
    if (eq == std::string_view::npos) {
        auto index = parseInteger(selector);
        if (!index || *index < 0 || size_t(*index) >= array.size()) return nullptr;
        return &array[size_t(*index)];
    }
    std::string field(selector.substr(0, eq));
    // Splitting at the first '=' lets the wanted text hold further ones. Members that are not
    // strings compare by their JSON text, so [id=3] accepts both 3 and "3".
    std::string wanted(selector.substr(eq + 1));
    for (auto& element : array)
        if (element.is_object() && element.contains(field) && asText(element[field]) == wanted) return &element;
    return nullptr;
}
}  // namespace

std::vector<PathStep> parsePath(std::string_view path) {
    if (path.empty()) throw std::invalid_argument("empty path");
    std::vector<PathStep> steps;
    size_t i = 0;
    while (i < path.size()) {
        size_t start = i;
        while (i < path.size() && path[i] != '.' && path[i] != '[') ++i;
        // Catches a path that starts with '[' as well as a doubled dot: in a..b the second name is
        // empty.
        if (i == start) throw std::invalid_argument("empty name in path '" + std::string(path) + "'");
        steps.push_back({std::string(path.substr(start, i - start)), false});
        while (i < path.size() && path[i] == '[') {
            size_t close = path.find(']', i);
            if (close == std::string_view::npos) throw std::invalid_argument("missing ']' in path '" + std::string(path) + "'");
            std::string selector(path.substr(i + 1, close - i - 1));
            if (selector.find('=') == std::string::npos && !parseInteger(selector))
                throw std::invalid_argument("bad index [" + selector + "] in path '" + std::string(path) + "'");
            steps.push_back({std::move(selector), true});
            i = close + 1;
        }
        if (i < path.size()) {
            if (path[i] != '.') throw std::invalid_argument("bad path '" + std::string(path) + "'");
            if (++i == path.size()) throw std::invalid_argument("path ends with '.'");
        }
    }
    return steps;
}

const nlohmann::json* findPath(const nlohmann::json& root, std::string_view path) {
    const nlohmann::json* at = &root;
    // The whole path is parsed before the first lookup, so a malformed tail throws even where an
    // early step would miss. The result points into root and must not outlive it.
    for (const PathStep& step : parsePath(path)) {
        if (step.selector) at = selectInArray(*at, step.text);
        else at = at->is_object() && at->contains(step.text) ? &(*at)[step.text] : nullptr;
        if (!at) return nullptr;
    }
    return at;
}

bool splitPathAndValue(std::string_view text, std::string& path, std::string& value) {
    text = trim(text);
    int depth = 0;
    size_t i = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        // Blanks inside brackets stay in the path: "objects[name=Play Button].x 5" gives the value
        // 5. An unclosed '[' takes in the rest, which leaves no value.
        if (c == '[') ++depth;
        else if (c == ']' && depth > 0) --depth;
        else if (depth == 0 && (c == ' ' || c == '\t')) break;
    }
    path = std::string(text.substr(0, i));
    value = std::string(trim(text.substr(i)));
    return !path.empty() && !value.empty();
}

bool valueMatches(const nlohmann::json& actual, const std::string& expected) {
    nlohmann::json parsed = nlohmann::json::parse(expected, nullptr, false);
    if (!parsed.is_discarded()) {
        if (actual.is_number() && parsed.is_number()) {
            double a = actual.get<double>(), e = parsed.get<double>();
            // The tolerance is 0.0001 for expected sizes up to 1 and then grows with them, to 0.2
            // for 2000.
            return std::fabs(a - e) <= 1e-4 * std::max(1.0, std::fabs(e));
        }
        if (actual == parsed) return true;
    }
    // Also reached when the types differ, so the string "5" matches an expected 5.
    return asText(actual) == expected;
}

}  // namespace engine::script

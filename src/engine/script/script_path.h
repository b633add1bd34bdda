#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::script {

// One step of a path: a member name, or an array selector ("3", "name=X").
struct PathStep {
    std::string text;
    bool selector;
};
// Throws std::invalid_argument naming the fault when the path is malformed.
std::vector<PathStep> parsePath(std::string_view path);

// Finds a value in a dump by a path such as `screen`, `prefs.session_count`,
// `objects[3].x`, `objects[name=Play Button].scale[0]`: dotted member names,
// `[N]` picks an array element, `[field=value]` the first element whose
// member `field` equals value (compared as text). Returns null when the path
// leads nowhere; throws std::invalid_argument when it is malformed.
const nlohmann::json* findPath(const nlohmann::json& root, std::string_view path);

// Splits "PATH VALUE" at the first blank outside brackets; false when either
// part is missing.
bool splitPathAndValue(std::string_view text, std::string& path, std::string& value);

// True when `actual` equals `expected`, read as JSON when it parses (numbers
// within 1e-4) or else as plain text.
bool valueMatches(const nlohmann::json& actual, const std::string& expected);

}  // namespace engine::script

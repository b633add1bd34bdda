#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::script {

// One meaningful line of a script: the command word, the rest of the line
// (trimmed, blanks inside kept) and the rest split into words.
struct ScriptLine {
    int number = 0;  // 1-based line in the file
    std::string command;
    std::string rest;
    std::vector<std::string> words;
};

// Splits a script into its meaningful lines; blank lines and lines whose
// first non-blank character is '#' are skipped.
std::vector<ScriptLine> splitScript(std::string_view text);

std::vector<std::string> splitWords(std::string_view text);
std::string_view trim(std::string_view text);

// Whole-word numbers; nullopt when the word is not entirely a number.
std::optional<long long> parseInteger(std::string_view word);
std::optional<double> parseNumber(std::string_view word);

}  // namespace engine::script

#pragma once
#include <string>
#include <string_view>

// Outside text (config keys, stored strings, server replies, file names)
// made safe for a log line: one line, no terminal control sequences, valid
// UTF-8. Where the text is quoted in a line is left to the caller.
namespace engine::log_text {

// The text between double quotes, with backslash, the quote, control
// characters (\n, \r, \t, \xNN) and bytes that are not valid UTF-8 (\xNN)
// escaped, so one quoted text always reads as one piece of one line.
std::string quoted(std::string_view text);

// What the log does to every line it is given: control characters and
// invalid bytes escaped as above, the rest (backslashes and quotes
// included) as it is. A text without them comes back unchanged.
std::string oneLine(std::string_view text);

}  // namespace engine::log_text

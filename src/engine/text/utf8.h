#pragma once
#include <string>
#include <string_view>

// UTF-8 checks for text that comes from outside (stored strings, files,
// server replies) before it is put into JSON or sent: JSON carries only
// valid UTF-8. What to do with a bad text is left to the caller.
namespace engine::utf8 {

// Length of the valid UTF-8 sequence at text[at] (1 to 4), or 0 when the
// bytes there are not one (a stray byte, an overlong form, a surrogate, a
// code point above U+10FFFF, a sequence cut short).
size_t sequenceAt(std::string_view text, size_t at);

bool isValid(std::string_view text);

// The text with every byte that is not part of a valid sequence replaced by
// U+FFFD; a valid text comes back unchanged.
std::string repaired(std::string_view text);

}  // namespace engine::utf8

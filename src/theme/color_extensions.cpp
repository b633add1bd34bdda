/*
 * Builds engine colours from hexadecimal text, two digits per channel, and passes alpha changes on
 * to the colour itself.
 */
#include "theme/color_extensions.h"

#include "engine/errors.h"

namespace Corvane::Extensions {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw engine::FormatException("Could not read \"" + std::string(1, c) + "\" as a hexadecimal digit.");
}
// The first digit is the high one: "4C" gives 4 * 16 + 12 = 76. The caller must make sure that at
// + 1 is inside the string.
int hexByte(const std::string& hex, size_t at) { return hexDigit(hex[at]) * 16 + hexDigit(hex[at + 1]); }
}  // namespace

engine::Color ColorExtensions::fromHex(const std::string& hex) {
    // This check keeps the reads at 0 to 5 inside the string. Longer text is accepted and its tail
    // ignored, so "FF8000CC" still gets alpha 1.
    if (hex.size() < 6)
        throw engine::IndexOutOfRangeException("A colour needs six hexadecimal digits, got \"" + hex + "\".");
    return {hexByte(hex, 0) / 255.f, hexByte(hex, 2) / 255.f, hexByte(hex, 4) / 255.f, 1};
}

engine::Color ColorExtensions::WithAlpha(engine::Color color, float alpha) { return color.withAlpha(alpha); }

}  // namespace Corvane::Extensions

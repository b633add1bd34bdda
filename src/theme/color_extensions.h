#pragma once
#include <string>

#include "engine/math.h"

namespace Corvane::Extensions {

// Colour helpers of the in-house library.
class ColorExtensions {
public:
    // "RRGGBB" (no leading '#') to an opaque colour. Fewer than six characters
    // raise an index error, a pair that is not hexadecimal a format error.
    static engine::Color fromHex(const std::string& hex);
    static engine::Color WithAlpha(engine::Color color, float alpha);
};

}  // namespace Corvane::Extensions

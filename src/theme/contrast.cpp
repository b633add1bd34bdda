/*
 * Measures colours by their light: channels are made linear, weighted into a luminance, then
 * compared or encoded back as a grey.
 */
#include "theme/contrast.h"

#include <algorithm>
#include <cmath>

namespace contrast {

namespace {
float linear(float channel) {
    // Studio channels can exceed 1; clamping keeps the luminance within 0..1.
    channel = std::clamp(channel, 0.f, 1.f);
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
float encoded(float lin) { return lin <= 0.0031308f ? lin * 12.92f : 1.055f * std::pow(lin, 1 / 2.4f) - 0.055f; }
}  // namespace

float relativeLuminance(engine::Color c) {
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float ratio(engine::Color a, engine::Color b) {
    float la = relativeLuminance(a), lb = relativeLuminance(b);
    // Taking the larger luminance first makes the argument order irrelevant, and 0.05 keeps black
    // from dividing by zero.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color greyscale(engine::Color c) {
    // Pure green has luminance 0.7152, which encodes to a grey of about 0.86.
    float g = encoded(relativeLuminance(c));
    return {g, g, g, c.a};
}

}  // namespace contrast

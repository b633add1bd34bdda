/*
 * Maps a progress t from 0 to 1 onto an eased value running from about 0 to about 1; get picks the
 * curve and the helpers hold the longer or parameterised formulas. Nothing here clamps t, so
 * callers must keep it in range: CIRC_IN above 1 takes the root of a negative number and gives
 * NaN. Back and elastic curves leave the 0 to 1 range on their way.
 */
#include "motion/easing_provider.h"

#include <cmath>

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
// Overshoot of the back curves (deliberately 1.7, not the textbook 1.70158).
constexpr float kBack = 1.7f;

// Amplitude 1 makes the arcsine a quarter turn, so the shift is period / 4, or 0.075 for 0.3. The
// amplitude must be at least 1, as the arcsine of more than 1 is NaN.
float elasticShift(float amplitude, float period) { return period / kTwoPi * std::asin(1.f / amplitude); }
}  // namespace

float EasingProvider::getPowIn(float t, float pow) { return std::pow(t, pow); }

float EasingProvider::getPowOut(float t, float pow) { return 1.f - std::pow(1.f - t, pow); }

float EasingProvider::getPowInOut(float t, float pow) {
    float u = t * 2.f;
    if (u < 1.f) return float(0.5 * double(std::pow(u, pow)));
    return float(1.0 - 0.5 * std::fabs(double(std::pow(2.f - u, pow))));
}

float EasingProvider::getBackInOut(float t, float amount) {
    float a = amount * 1.525f;
    float u = t * 2.f;
    if (u < 1.f) return 0.5f * (u * u * ((a + 1.f) * u - a));
    float w = u - 2.f;
    // Meets the first half at t = 0.5: w is -1 there, so the result is 0.5 x (-1 + 2) = 0.5.
    return 0.5f * (w * w * ((a + 1.f) * w + a) + 2.f);
}

float EasingProvider::getBounceIn(float t) { return 1.f - getBounceOut(1.f - t); }

float EasingProvider::getBounceOut(float t) {
    double x = t;
    if (x < 1.0 / 2.75) return float(7.5625 * x * x);
    if (x < 2.0 / 2.75) {
        double s = x - double(1.5f / 2.75f);
        return float(7.5625 * s * s + 0.75);
    }
    if (x < 2.5 / 2.75) {
        double s = x - double(2.25f / 2.75f);
        return float(7.5625 * s * s + 0.9375);
    }
    double s = x - double(2.625f / 2.75f);
    return float(7.5625 * s * s + 0.984375);
}

float EasingProvider::getElasticIn(float t, float amplitude, float period) {
    // The ends bypass the formula, which at t = 0 would leave about -0.0005 with amplitude 1 and
    // period 0.3.
    if (t == 0.f || t == 1.f) return t;
    float s = elasticShift(amplitude, period);
    return -(amplitude * std::exp2(10.f * (t - 1.f)) * std::sin((t - 1.f - s) * kTwoPi / period));
}

float EasingProvider::getElasticOut(float t, float amplitude, float period) {
    if (t == 0.f || t == 1.f) return t;
    float s = elasticShift(amplitude, period);
    return amplitude * std::exp2(-10.f * t) * std::sin((t - s) * kTwoPi / period) + 1.f;
}

// Without a special case for the ends, t = 0 and t = 1 give values slightly off 0 and 1, by less
// than 0.0005 at amplitude 1.
float EasingProvider::getElasticInOut(float t, float amplitude, float period) {
    float s = elasticShift(amplitude, period);
    float v = 2.f * t - 1.f;
    if (2.f * t < 1.f) return -0.5f * (amplitude * std::exp2(10.f * v) * std::sin((v - s) * kTwoPi / period));
    double tail = double(amplitude * std::exp2(-10.f * v) * std::sin((v - s) * kTwoPi / period));
    return float(tail * 0.5 + 1.0);
}

float EasingProvider::get(Ease ease, float t) {
    switch (ease) {
        case Ease::LINEAR: return t;
        case Ease::QUAD_IN: return t * t;
        case Ease::QUAD_OUT: return 1.f - (1.f - t) * (1.f - t);
        case Ease::QUAD_IN_OUT: {
            float u = t * 2.f;
            if (u < 1.f) return float(0.5 * double(u * u));
            return float(1.0 - 0.5 * std::fabs(double((2.f - u) * (2.f - u))));
        }
        case Ease::CUBIC_IN: return getPowIn(t, 3);
        case Ease::CUBIC_OUT: return getPowOut(t, 3);
        case Ease::CUBIC_IN_OUT: return getPowInOut(t, 3);
        case Ease::QUART_IN: return getPowIn(t, 4);
        case Ease::QUART_OUT: return getPowOut(t, 4);
        case Ease::QUART_IN_OUT: return getPowInOut(t, 4);
        case Ease::QUINT_IN: return getPowIn(t, 5);
        case Ease::QUINT_OUT: return getPowOut(t, 5);
        case Ease::QUINT_IN_OUT: return getPowInOut(t, 5);
        case Ease::SINE_IN: return 1.f - std::cos(t * kPi * 0.5f);
        case Ease::SINE_OUT: return std::sin(t * kPi * 0.5f);
        case Ease::SINE_IN_OUT: return -0.5f * (std::cos(kPi * t) - 1.f);
        case Ease::BACK_IN: {
            double x = t;
            // Dips below zero first: t = 0.5 gives 0.25 x (1.35 - 1.7) = -0.0875.
            return float(x * x * ((double(kBack) + 1.0) * x - double(kBack)));
        }
        case Ease::BACK_OUT: {
            double s = double(t) - 1.0;
            return float(s * s * ((double(kBack) + 1.0) * s + double(kBack)) + 1.0);
        }
        case Ease::BACK_IN_OUT: return getBackInOut(t, kBack);
        case Ease::CIRC_IN: return -(std::sqrt(1.f - t * t) - 1.f);
        case Ease::CIRC_OUT: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::CIRC_IN_OUT: {
            float u = t * 2.f;
            if (u < 1.f) return -0.5f * (std::sqrt(1.f - u * u) - 1.f);
            return 0.5f * (std::sqrt(1.f - (u - 2.f) * (u - 2.f)) + 1.f);
        }
        case Ease::BOUNCE_IN: return getBounceIn(t);
        case Ease::BOUNCE_OUT: return getBounceOut(t);
        case Ease::BOUNCE_IN_OUT: {
            // Both halves give 0.5 at t = 0.5, since getBounceOut(0) is 0.
            if (t < 0.5f) return 0.5f * (1.f - getBounceOut(1.f - t * 2.f));
            return getBounceOut(t * 2.f - 1.f) * 0.5f + 0.5f;
        }
        case Ease::ELASTIC_IN: return getElasticIn(t, 1.f, 0.3f);
        case Ease::ELASTIC_OUT: return getElasticOut(t, 1.f, 0.3f);
        case Ease::ELASTIC_IN_OUT: return getElasticInOut(t, 1.f, 0.45f);
    }
    // Reached only by values that match no case above.
    return t;
}

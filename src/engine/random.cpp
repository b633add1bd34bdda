/*
 * Draws uniform numbers from one shared generator, so the order of calls decides what a replay
 * gives; an empty or reversed range returns its minimum without taking a number.
 */
#include "engine/random.h"

namespace engine {

float Random::value() { return std::uniform_real_distribution<float>(0.f, 1.f)(gen_); }

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen_);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(gen_);
}

}  // namespace engine

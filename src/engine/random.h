#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The run's source of randomness; seedable so runs replay exactly.
class Random {
public:
    explicit Random(uint32_t seed = 12345) : gen_(seed) {}
    void seed(uint32_t s) { gen_.seed(s); }
    // Uniform in [0, 1].
    float value();
    // Uniform int in [minInclusive, maxExclusive); minInclusive when empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max].
    float range(float min, float max);

private:
    std::mt19937 gen_;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The run's source of randomness; seedable so runs replay exactly.
class Random {
public:
    explicit Random(uint32_t seed = 12345) : gen_(seed), seed_(seed) {}
    void seed(uint32_t s) {
        gen_.seed(s);
        seed_ = s;
    }
    // The seed last set: lets a part of the game derive its own draws from
    // the run's seed without taking numbers from this source.
    uint32_t seedValue() const { return seed_; }
    // Uniform in [0, 1].
    float value();
    // Uniform int in [minInclusive, maxExclusive); minInclusive when empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max].
    float range(float min, float max);

private:
    std::mt19937 gen_;
    uint32_t seed_;
};

}  // namespace engine

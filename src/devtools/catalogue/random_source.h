#pragma once
#include <cstdint>

namespace devtools {

// A small deterministic generator (SplitMix64). Its output depends only on
// the seed, on every platform and standard library, which keeps generated
// catalogues byte-identical for a seed.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in 0 … bound - 1 (bound > 0).
    int below(int bound) {
        return static_cast<int>((static_cast<unsigned __int128>(next()) * static_cast<unsigned>(bound)) >> 64);
    }
    // Uniform in lo … hi.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // A seed for an independent stream, fixed by this seed and the labels.
    static std::uint64_t derive(std::uint64_t seed, std::uint64_t a, std::uint64_t b = 0, std::uint64_t c = 0) {
        RandomSource r(seed ^ (a * 0x9e3779b97f4a7c15ULL));
        r.state_ ^= r.next() + b * 0xc2b2ae3d27d4eb4fULL;
        r.state_ ^= r.next() + c * 0x165667b19e3779f9ULL;
        return r.next();
    }

private:
    std::uint64_t state_;
};

}  // namespace devtools

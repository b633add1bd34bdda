#pragma once
#include <initializer_list>
#include <vector>

namespace Corvane {

// A curve of (time, value) keys, evaluated piecewise linearly and held flat
// before the first and after the last key. Keys are kept sorted by time.
class AnimationCurve {
public:
    struct Keyframe {
        float time;
        float value;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    void addKey(float time, float value);
    const std::vector<Keyframe>& keys() const { return keys_; }
    float evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Corvane

/*
 * Piecewise linear curve over a vector of keys that insertion keeps sorted by time. The
 * constructor feeds its keys through addKey, so their order in the list does not matter, and
 * evaluate relies on that sorting.
 */
#include "corvane/extensions/animation_curve.h"

#include <algorithm>

namespace Corvane {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys) addKey(k.time, k.value);
}

void AnimationCurve::addKey(float time, float value) {
    // A key whose time already exists goes after the earlier ones, which makes a step in the
    // curve.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, {time, value});
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Time now lies strictly between the first and last key. Keys (0, 0) and (2, 10) at time 0.5
    // give 0 + 10 * 0.5 / 2 = 2.5.
    for (size_t i = 1; i < keys_.size(); ++i) {
        const Keyframe& a = keys_[i - 1];
        const Keyframe& b = keys_[i];
        if (time <= b.time) {
            float span = b.time - a.time;
            return span <= 0 ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
        }
    }
    return keys_.back().value;
}

}  // namespace Corvane

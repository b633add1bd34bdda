/*
 * One routine walks the row by index and starts a separate routine for each object's rise and
 * fall, so neighbouring movements can overlap.
 */
#include "motion/ambient/wave_animation.h"

#include "motion/utility_class.h"

void WaveAnimation::Start() {
    if (!transformChildren.empty()) startCoroutine(_wave());
}

void WaveAnimation::restart() {
    stopAllCoroutines();
    currentWaveIndex = -1;
    Start();
}

bool WaveAnimation::anyLeft() const {
    for (auto& ref : transformChildren)
        if (ref) return true;
    return false;
}

engine::Routine WaveAnimation::_wave() {
    co_await engine::WaitForSeconds{initialDelay};
    const int count = int(transformChildren.size());
    while (anyLeft()) {
        // Advancing before use is why the index rests at -1. count is nonzero, as Start skips an
        // empty list, and is read once, so the list must keep its size.
        currentWaveIndex = (currentWaveIndex + 1) % count;
        if (engine::GameObject* go = transformChildren[size_t(currentWaveIndex)].get())
            startCoroutine(UtilityClass::singleWaveAnimation(go, waveHeight));
        co_await engine::WaitForSeconds{0.1f};
        if (currentWaveIndex == count - 1) co_await engine::WaitForSeconds{5};
    }
}

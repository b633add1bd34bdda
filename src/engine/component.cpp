/*
 * Passes a component's coroutine and timed-call requests to the runtime with the component itself
 * as their owner, so no schedule is stored here, and handles only the enabled flag locally,
 * running the matching hook when it really changes.
 */
#include "engine/component.h"

#include "engine/runtime.h"

namespace engine {

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    runtime().noteSceneChange();
    // The flag is already stored by now, so an inactive or not yet awoken component keeps the new
    // value and just gets no hook call.
    if (!object_->activeInHierarchy() || !awoken_) return;
    if (e) Runtime::guarded("OnEnable", [this] { OnEnable(); });
    else Runtime::guarded("OnDisable", [this] { OnDisable(); });
}

RoutineHandle Component::startCoroutine(Routine routine) { return runtime().startRoutine(*this, std::move(routine)); }
void Component::stopCoroutine(const RoutineHandle& handle) { runtime().stopRoutine(handle); }
void Component::stopAllCoroutines() { runtime().stopRoutines(*this); }

void Component::invoke(std::function<void()> fn, float delay, std::string name) {
    // The rate of 0 is what makes this a single call.
    runtime().addInvoke(*this, std::move(fn), delay, 0, std::move(name));
}
void Component::invokeRepeating(std::function<void()> fn, float delay, float rate, std::string name) {
    runtime().addInvoke(*this, std::move(fn), delay, rate, std::move(name));
}
void Component::cancelInvoke() { runtime().cancelInvokes(*this, nullptr); }
void Component::cancelInvoke(const std::string& name) { runtime().cancelInvokes(*this, &name); }
bool Component::isInvoking() const { return runtime().hasInvokes(*this, nullptr); }
bool Component::isInvoking(const std::string& name) const { return runtime().hasInvokes(*this, &name); }

}  // namespace engine

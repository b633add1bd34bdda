/*
 * Manages ownership of a coroutine frame until it is released, and turns each co_await into a wait
 * recorded in the routine's state, from which the runtime decides when to resume it.
 */
#include "engine/routine.h"

#include "engine/runtime.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();  // never started
}

// A missing or finished routine needs no wait. This also ensures that other is set when
// await_suspend uses it.
bool Routine::promise_type::Waiter::await_ready() const noexcept {
    return kind == WaitKind::Routine && (!other || other->done);
}

void Routine::promise_type::Waiter::await_suspend(std::coroutine_handle<>) noexcept {
    RoutineState* s = promise->state;
    Runtime* rt = promise->runtime;
    s->wait = kind;
    // Frame and phase are both noted so that the runtime does not resume the routine in the phase
    // in which it suspended.
    s->suspendedFrame = rt->frameCount();
    s->suspendedSerial = rt->phaseSerial();
    s->resumeAt = rt->time() + double(seconds);
    s->waitingOn = other;
    if (kind == WaitKind::Routine) other->waiters.push_back(s->self);
}

Routine::promise_type::Waiter Routine::promise_type::await_transform(Routine&& child) {
    // The child runs up to its first wait inside this call. If it ends there, or could not start,
    // the parent goes on without suspending.
    RoutineHandle h = runtime->startRoutine(*state->owner, std::move(child));
    return {this, WaitKind::Routine, 0, h.state()};
}

}  // namespace engine

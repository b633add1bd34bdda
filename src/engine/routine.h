#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

namespace engine {

class Component;
class Runtime;

// What a suspended routine waits for.
enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Routine };

// Book-keeping of one started routine; shared so that a handle outlives it.
struct RoutineState {
    std::coroutine_handle<> handle;
    std::exception_ptr* error = nullptr;  // inside the coroutine's promise
    std::weak_ptr<RoutineState> self;
    Component* owner = nullptr;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;           // game clock, for Seconds
    long long suspendedFrame = 0;  // frame in which it last suspended
    long long suspendedSerial = 0; // routine phase in which it last suspended
    std::shared_ptr<RoutineState> waitingOn;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    bool done = false;
    bool running = false;
    bool cancelled = false;
};

// A started routine. Awaiting a handle waits until that routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool valid() const { return state_ != nullptr; }
    // True once the routine has run to its end or was stopped.
    bool done() const { return !state_ || state_->done; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::shared_ptr<RoutineState> state_;
};

// Waits: seconds of the game clock, the next frame, the end of this frame.
struct WaitForSeconds { float seconds; };
struct NextFrame {};
struct EndOfFrame {};

// The coroutine type of timed routines. A Routine does nothing until it is
// started on a component (Component::startCoroutine); it then runs at once up
// to its first wait, and the runtime resumes it when the wait is over.
// Inside a routine, `co_await otherRoutine()` starts the other routine on the
// same component and waits for its end; `co_await handle` waits for a routine
// started elsewhere.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Runtime* runtime = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Waiter {
            promise_type* promise;
            WaitKind kind;
            float seconds = 0;
            std::shared_ptr<RoutineState> other;
            bool await_ready() const noexcept;
            void await_suspend(std::coroutine_handle<>) noexcept;
            void await_resume() const noexcept {}
        };
        Waiter await_transform(WaitForSeconds w) { return {this, WaitKind::Seconds, w.seconds, {}}; }
        Waiter await_transform(NextFrame) { return {this, WaitKind::NextFrame, 0, {}}; }
        Waiter await_transform(EndOfFrame) { return {this, WaitKind::EndOfFrame, 0, {}}; }
        Waiter await_transform(const RoutineHandle& h) { return {this, WaitKind::Routine, 0, h.state()}; }
        Waiter await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return bool(handle_); }
    // Hands the coroutine over to the scheduler.
    std::coroutine_handle<promise_type> release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine

#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/runtime.h"

namespace Corvane {

namespace detail {
// Counts the runtimes created; a Singleton seen with an older count starts
// over, so every run (and every test) gets a fresh instance.
long long singletonGeneration();

template <class T>
std::string typeName() {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(T).name();
    std::free(demangled);
    size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}
}  // namespace detail

// Single-instance component base: `Instance()` finds the T of the current
// screen or creates one on a run-wide object named "(singleton) T". Once a
// Singleton has been destroyed (the run is ending) no new one is made.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        startOverForNewRun();
        if (applicationIsQuitting) {
            engine::Log::warning("[Singleton] Instance '" + detail::typeName<T>() +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard<std::mutex> hold(_lock);
        if (_instance) return _instance;
        engine::Runtime& rt = engine::Runtime::current();
        auto found = rt.findObjectsOfType<T>();
        if (!found.empty()) _instance = found.front();
        if (found.size() > 1) {
            engine::Log::error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
                "the scene might fix it.");
            return _instance;
        }
        if (!_instance) {
            engine::GameObject& go = rt.createObject("(singleton) " + detail::typeName<T>());
            _instance = go.addComponent<T>();
            go.markSurvivesScreenChange();
            engine::Log::info("[Singleton] An instance of " + detail::typeName<T>() +
                              " is needed in the scene, so '" + go.name + "' was created to survive screen changes.");
        } else {
            engine::Log::info("[Singleton] Using instance already created: " + _instance->gameObject().name);
        }
        return _instance;
    }

    void OnDestroy() override {
        applicationIsQuitting = true;
        if (_instance == this) _instance = nullptr;
    }

    static inline T* _instance = nullptr;
    static inline std::mutex _lock;
    static inline bool applicationIsQuitting = false;

private:
    static void startOverForNewRun() {
        long long now = detail::singletonGeneration();
        if (generation_ == now) return;
        generation_ = now;
        _instance = nullptr;
        applicationIsQuitting = false;
    }
    static inline long long generation_ = -1;
};

}  // namespace Corvane

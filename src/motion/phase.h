#pragma once
#include "engine/runtime.h"

// Shared pieces of the timed transforms. A phase measures its progress as
// (now - startTime) x speed on the game clock; the animated object is held by
// a weak reference, so a routine whose object was removed ends quietly.
namespace motion_detail {

inline double now() { return engine::Runtime::current().time(); }

// The object while it still exists, else null.
inline engine::GameObject* alive(const engine::ObjectRef& ref) {
    engine::GameObject* go = ref.get();
    return go && !go->isDestroyed() ? go : nullptr;
}

inline float progress(double startTime, float speed) { return float((now() - startTime) * double(speed)); }

inline void destroyIfAlive(const engine::ObjectRef& ref) {
    if (engine::GameObject* go = alive(ref)) go->runtime().destroy(*go);
}

}  // namespace motion_detail

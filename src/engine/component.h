#pragma once
#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class Runtime;

// Base of every behaviour. Steps, each isolated (an exception thrown by one is
// logged and ends only that step):
//   Awake    when the object is created (for a screen: after all its objects
//            exist), or when it first becomes active;
//   Start    before the component's first tick (for a screen: right after all
//            Awake steps);
//   Update   once per frame while the object is active in the hierarchy and
//            the component enabled; a component made during a frame has its
//            entry step and first tick at the end of that frame, before the
//            frame is drawn, so what they decide is never seen undone;
//   OnDestroy when the object or component is removed at the end of a frame.
class Component {
public:
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    Runtime& runtime() const { return object_->runtime(); }
    const std::string& name() const { return object_->name; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

    template <class T>
    T* getComponent() const { return object_->getComponent<T>(); }

    // Timed routines run on this component; they stop when its object is
    // switched off or destroyed.
    RoutineHandle startCoroutine(Routine routine);
    void stopCoroutine(const RoutineHandle& handle);
    void stopAllCoroutines();

    // Calls fn after `delay` seconds of the game clock; repeated calls fire
    // again every `rate` seconds. `name` lets cancelInvoke pick them out.
    void invoke(std::function<void()> fn, float delay, std::string name = {});
    void invokeRepeating(std::function<void()> fn, float delay, float rate, std::string name = {});
    void cancelInvoke();
    void cancelInvoke(const std::string& name);
    bool isInvoking() const;
    bool isInvoking(const std::string& name) const;

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool ticked_ = false;  // has had its first Update
    bool removed_ = false;
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/transform.h"

namespace engine {

class Component;
class Runtime;

// A named object of a screen: tag, active flag, parent and ordered children,
// a transform and a list of components. Objects are owned by the Runtime;
// create them through it and end them with Runtime::destroy.
class GameObject {
public:
    GameObject(Runtime& runtime, std::string name, unsigned long long id);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    Runtime& runtime() const { return runtime_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    unsigned long long id() const { return id_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Switching an object off stops the routines and delayed calls of all its
    // components and of its children's components.
    void setActive(bool active);

    bool isDestroyed() const { return destroyed_; }
    bool isPendingDestroy() const { return pendingDestroy_; }
    bool survivesScreenChange() const { return survives_; }
    void markSurvivesScreenChange() { survives_ = true; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    // With worldPositionStays the world position, rotation and scale are kept.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    // Direct child by name (active or not); "A/B" walks down the path.
    GameObject* findChild(const std::string& path) const;
    GameObject* root();

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !componentRemoved(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !componentRemoved(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then descendants depth first in child order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Removes a component at the end of the frame (its OnDestroy runs then).
    void removeComponent(Component* c);

private:
    friend class Runtime;
    void attach(std::unique_ptr<Component> c);
    bool componentRemoved(const Component* c) const;
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (auto* ch : children_) ch->collectInChildren<T>(out, includeInactive);
    }
    void detachChild(GameObject* c);

    Runtime& runtime_;
    Transform transform_;
    unsigned long long id_;
    bool active_ = true;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    bool survives_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

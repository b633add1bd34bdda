/*
 * Keeps the object tree and its components in step with the Runtime. Parent links and child lists
 * are changed together, and whether an object is active is worked out by walking up its parents,
 * not stored. Components belong to their object; removing one only marks and queues it.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/runtime.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::string n, unsigned long long id)
    : name(std::move(n)), runtime_(runtime), transform_(*this), id_(id) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    // Under a switched-off parent both results are false, so only the flag changes and the Runtime
    // is not told.
    bool before = activeInHierarchy();
    active_ = active;
    bool after = activeInHierarchy();
    if (before != after) runtime_.activationChanged(*this, after);
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void GameObject::detachChild(GameObject* c) {
    children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // Read before the links change, because the world values depend on the old parent.
    Vec3 worldPos = transform_.position();
    float worldRot = transform_.rotationZ();
    Vec3 worldScale = transform_.lossyScale();
    if (parent_) parent_->detachChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        transform_.setPosition(worldPos);
        transform_.setRotationZ(worldRot);
        Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3; a parent scale of 0 keeps
        // the 6 instead of dividing by zero.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
}

GameObject* GameObject::findChild(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto* c : children_) {
        if (c->name != head || c->destroyed_) continue;
        if (slash == std::string::npos) return c;
        // When the rest of the path fails here, the search goes on to the next child of the same
        // name, so "A/B" is found even if only the second A has a B.
        if (auto* found = c->findChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    runtime_.componentAttached(*this, ref);
}

bool GameObject::componentRemoved(const Component* c) const { return c->removed_; }

void GameObject::removeComponent(Component* c) {
    if (!c || c->removed_) return;
    // The mark hides the component from getComponent at once and makes a second call return early,
    // so it is queued only once.
    c->removed_ = true;
    runtime_.stopRoutines(*c);
    runtime_.cancelInvokes(*c, nullptr);
    runtime_.pendingComponentRemovals_.push_back(c);
}

}  // namespace engine

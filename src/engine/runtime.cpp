/*
 * Drives the game's objects frame by frame. step() moves the clock, sends Start and Update, runs
 * due delayed calls, routines and tweens, then endOfFrame() settles new objects, carries out
 * removals and changes the screen if one was asked for. Creation is held back while
 * constructionDepth_ is above zero, so Awake sees finished trees. Removal is queued by destroy()
 * and done by performDestroys(), which moves the memory to graveyards, so raw pointers held by
 * running loops stay valid. Game callbacks go through guarded(), which logs a failure and lets the
 * frame go on.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <tuple>

#include "engine/errors.h"

namespace engine {
namespace {
// Runtimes nest like a stack: the constructor saves the one before in previous_ and the destructor
// puts it back.
Runtime* g_current = nullptr;
// Slack for due times, as time_ is a sum of float steps and may end a hair short: at 0.999995 a
// call due at 1.0 still runs.
constexpr double kTimeEpsilon = 1e-5;

// Keeps time without a device: a voice plays for its clip's length.
class SilentAudioDevice : public AudioDevice {
public:
    // A null clip counts as length 0, so unless it loops its voice is over at once.
    int play(const AudioClipRef& clip, float, bool loop) override {
        int id = next_++;
        voices_[id] = {now_ + (clip ? clip->length() : 0.0), loop};
        return id;
    }
    void stop(int voice) override { voices_.erase(voice); }
    void setVolume(int, float) override {}
    // A looping voice plays until stop(). For others the end is exclusive, the exact opposite of
    // the test by which advance() forgets them.
    bool isPlaying(int voice) const override {
        auto it = voices_.find(voice);
        return it != voices_.end() && (it->second.loop || now_ < it->second.end);
    }
    void advance(double s) override {
        now_ += s;
        // A finished voice is forgotten, so a long session keeps no trail of them.
        std::erase_if(voices_, [this](const auto& v) { return !v.second.loop && now_ >= v.second.end; });
    }

private:
    // `end` is a time on now_, the device's own clock that advance() moves, and has no meaning for
    // a looping voice.
    struct Voice { double end; bool loop; };
    std::unordered_map<int, Voice> voices_;
    int next_ = 1;
    double now_ = 0;
};
}  // namespace

// Holds an id instead of a pointer, with 0 for no object. An object already destroyed gives an
// empty reference, one merely queued for removal does not.
ObjectRef::ObjectRef(GameObject* go) : id_(go && !go->isDestroyed() ? go->id() : 0) {}
// Looks the id up anew at each call, so the answer turns to null once performDestroys() has taken
// the object out of liveById_.
GameObject* ObjectRef::get() const {
    if (!id_ || !Runtime::hasCurrent()) return nullptr;
    return Runtime::current().objectById(id_);
}

Runtime::Runtime(std::unique_ptr<SettingsStore> settings)
    : settings_(settings ? std::move(settings) : std::make_unique<MemorySettingsStore>()),
      platform_(std::make_unique<Platform>()),
      audio_(std::make_unique<SilentAudioDevice>()) {
    previous_ = g_current;
    g_current = this;
    // Runs after g_current is set, so a hook that asks for Runtime::current() gets this runtime.
    Registry::runResetHooks();
}

Runtime::~Runtime() {
    removeEverything();
    if (g_current == this) g_current = previous_;
}

// Frees everything directly, without sending OnDisable or OnDestroy and without resuming routines
// that wait for another. May run twice: the destructor calls it again after close().
void Runtime::removeEverything() {
    // Routines first: their frames may refer to components.
    for (auto& s : routines_)
        if (s->handle) { s->handle.destroy(); s->handle = {}; }
    routines_.clear();
    flushSettings();
    componentGraveyard_.clear();
    componentGraveyardOld_.clear();
    objects_.clear();
    graveyard_.clear();
    graveyardOld_.clear();
}

// Hands the store back and leaves settings_ null. No step() may follow, since endOfFrame() uses
// settings_ unchecked; the destructor still works because flushSettings() accepts null.
std::unique_ptr<SettingsStore> Runtime::close() {
    removeEverything();
    return std::move(settings_);
}

Runtime& Runtime::current() {
    if (!g_current) throw NullReferenceException("No runtime is running");
    return *g_current;
}
bool Runtime::hasCurrent() { return g_current != nullptr; }

// Returns false when fn threw. The step name reaches the log only for exceptions not derived from
// std::exception; the others are logged by their own text.
bool Runtime::guarded(const char* step, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::error(e.what());
    } catch (...) {
        Log::error(std::string("Unknown error in ") + step);
    }
    return false;
}

void Runtime::setPlatform(std::unique_ptr<Platform> p) { platform_ = std::move(p); }
void Runtime::setAudioDevice(std::unique_ptr<AudioDevice> d) { audio_ = std::move(d); }

// Also finds objects that wait for removal; they leave the map when performDestroys() has run
// their callbacks.
GameObject* Runtime::objectById(unsigned long long id) const {
    auto it = liveById_.find(id);
    return it == liveById_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- objects

GameObject& Runtime::createObject(const std::string& name, GameObject* parent) {
    auto go = std::make_unique<GameObject>(*this, name, nextId_++);
    ++sceneRevision_;
    // The object sits on the heap, so this reference stays good when objects_ grows or its owner
    // pointer moves to a graveyard.
    GameObject& ref = *go;
    liveById_[ref.id()] = &ref;
    objects_.push_back(std::move(go));
    // Passing false for worldPositionStays keeps the local transform, so the new object is placed
    // relative to its parent.
    if (parent) ref.setParent(parent, false);
    return ref;
}

GameObject& Runtime::instantiate(const Template& t, GameObject* parent) {
    size_t firstNew = objects_.size();
    // While the depth is above zero, componentAttached() sends no Awake. A template that
    // instantiates another goes 1, 2, 1, 0, and the awakening happens once, at 0, for all objects
    // made on the way.
    ++constructionDepth_;
    GameObject* root = nullptr;
    try {
        root = &createObject(t.name, parent);
        t.build(*root);
        root->name = t.name + "(Clone)";
    } catch (...) {
        --constructionDepth_;
        // The half-built tree is queued for removal; components that have not woken get no
        // OnDisable or OnDestroy there.
        if (root) destroy(*root);
        throw;
    }
    --constructionDepth_;
    if (constructionDepth_ == 0) awakeCreatedSince(firstNew);
    return *root;
}

GameObject& Runtime::instantiateAt(const Template& t, Vec3 position, float rotationZ, GameObject* parent) {
    size_t firstNew = objects_.size();
    // Raising the depth here keeps the inner instantiate() from reaching 0, so Awake runs after
    // the position and rotation are set and can read them.
    ++constructionDepth_;
    GameObject* go = nullptr;
    try {
        go = &instantiate(t, parent);
        go->transform().setPosition(position);
        go->transform().setRotationZ(rotationZ);
    } catch (...) {
        --constructionDepth_;
        throw;
    }
    --constructionDepth_;
    if (constructionDepth_ == 0) awakeCreatedSince(firstNew);
    return *go;
}

// Creation steps of every object made since index `first` (a template may
// also create objects outside its own tree), parents before children.
void Runtime::awakeCreatedSince(size_t first) {
    // Copied first, because an Awake may create objects and grow objects_. Those are made at depth
    // 0 and wake through componentAttached(), so they need no place in this list.
    std::vector<GameObject*> created;
    for (size_t i = first; i < objects_.size(); ++i) created.push_back(objects_[i].get());
    for (auto* o : created) awakeTree(*o);
}

// Colliders are listed even on inactive objects; pointQuery() filters them. A component attached
// during construction or to an inactive object wakes later, through awakeCreatedSince() or
// activationChanged().
void Runtime::componentAttached(GameObject& go, Component& c) {
    if (auto* col = dynamic_cast<Collider2D*>(&c)) colliders_.push_back(col);
    if (constructionDepth_ == 0 && go.activeInHierarchy()) awakeComponent(c);
}

void Runtime::awakeComponent(Component& c) {
    if (c.removed_ || c.object_->destroyed_) return;
    if (!c.awoken_) {
        // Set before the call, so an Awake that throws or leads back here is not run a second
        // time. unsettled_ asks settle() for the component's first tick in this frame.
        c.awoken_ = true;
        unsettled_ = true;
        guarded("Awake", [&] { c.Awake(); });
    }
    // Tested after Awake, which may have disabled the component or switched its object off.
    if (c.enabled_ && c.object_->activeInHierarchy()) guarded("OnEnable", [&] { c.OnEnable(); });
}

void Runtime::awakeTree(GameObject& go) {
    // An inactive branch is left asleep; activationChanged() wakes it when it is switched on.
    // Components already awake are skipped below, so reaching a child both by itself and through
    // its parent does no harm.
    if (!go.activeInHierarchy() || go.destroyed_) return;
    for (size_t i = 0; i < go.components_.size(); ++i)
        if (!go.components_[i]->awoken_) awakeComponent(*go.components_[i]);
    for (size_t i = 0; i < go.children_.size(); ++i) awakeTree(*go.children_[i]);
}

void Runtime::activationChanged(GameObject& go, bool nowActive) {
    ++sceneRevision_;
    // Components it switches on that have never ticked tick before the draw.
    if (nowActive) unsettled_ = true;
    // Children whose own flag is off do not change state.
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if ((&o != &go && !o.active_) || o.destroyed_) return;
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.removed_) continue;
            if (nowActive) {
                // awakeComponent() sends OnEnable after Awake itself, so a component waking for
                // the first time must not get a second one from the other branch.
                if (!c.awoken_) awakeComponent(c);
                else if (c.enabled_) guarded("OnEnable", [&] { c.OnEnable(); });
            } else {
                // Routines and delayed calls end for disabled components too; OnDisable goes just
                // to those that are awake and enabled.
                stopRoutines(c);
                cancelInvokes(c, nullptr);
                if (c.awoken_ && c.enabled_) guarded("OnDisable", [&] { c.OnDisable(); });
            }
        }
        for (size_t i = 0; i < o.children_.size(); ++i) visit(*o.children_[i]);
    };
    visit(go);
}

// Only queues: the object keeps working until performDestroys() runs, and repeated calls are
// ignored. Just the top object is marked, not its children, which is why inRemovedTree() looks at
// the ancestors.
void Runtime::destroy(GameObject& go) {
    if (go.destroyed_ || go.pendingDestroy_) return;
    go.pendingDestroy_ = true;
    ++sceneRevision_;
    pendingDestroys_.push_back(&go);
}

// Scans in creation order, so among active objects of the same name the oldest wins.
GameObject* Runtime::find(const std::string& name) const {
    for (auto& o : objects_)
        if (isLive(*o) && o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Runtime::findWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (isLive(*o) && o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Runtime::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (isLive(*o) && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Runtime::allObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (isLive(*o)) out.push_back(o.get());
    return out;
}

PointHit Runtime::pointQuery(Vec3 worldPoint) const {
    PointHit best;
    std::tuple<int, float, unsigned long long> bestKey{};
    for (Collider2D* col : colliders_) {
        GameObject* o = col->object_;
        if (col->removed_ || !col->enabled() || !isLive(*o) || !o->activeInHierarchy()) continue;
        if (!col->containsWorld(worldPoint)) continue;
        int order = 0;
        if (auto* sr = o->getComponent<SpriteRenderer>()) order = sr->sortingOrder;
        else if (auto* tr = o->getComponent<TextRenderer>()) order = tr->sortingOrder;
        // Tuples compare left to right and z is negated so that nearer wins: at equal order, z =
        // -1 gives 1 and beats z = 0. The id settles what is still equal in favour of the later
        // object.
        std::tuple<int, float, unsigned long long> key{order, -o->transform().position().z, o->id()};
        // The first hit is taken without comparing, since its key may lie below the zeroed
        // bestKey, for instance with sortingOrder -1.
        if (!best || key > bestKey) {
            best = {o, col};
            bestKey = key;
        }
    }
    return best;
}

// ---------------------------------------------------------------- screens

void Runtime::loadScreen(const std::string& name) { pendingScreen_ = name; }

// Changes the screen inside the call, unlike loadScreen(), which waits for endOfFrame(). Objects
// can therefore leave objects_ while step() is walking it.
void Runtime::loadScreenNow(const std::string& name) {
    pendingScreen_ = name;
    changeScreen();
}

void Runtime::changeScreen() {
    // Taken and cleared first, so a loadScreen() made while the new screen is entered stays
    // pending for a later end of frame.
    std::string name = pendingScreen_;
    pendingScreen_.clear();
    const ScreenBuilder* builder = Registry::screen(name);
    if (!builder) {
        // An unknown name leaves the current screen as it is.
        Log::error("Screen '" + name + "' is not known");
        return;
    }
    // Everything that does not survive goes, whole trees at a time.
    for (auto& o : objects_) {
        if (o->destroyed_ || o->pendingDestroy_) continue;
        // The root's flag decides for the whole tree; marking just a child as surviving does not
        // save it.
        GameObject* root = o->root();
        if (!root->survives_) destroy(*o);
    }
    performDestroys();
    // Two generations: an object removed during screen 1 moves to the old graveyard on the change
    // to screen 2 and is freed on the change to screen 3.
    graveyardOld_.clear();
    std::swap(graveyard_, graveyardOld_);
    componentGraveyardOld_.clear();
    std::swap(componentGraveyard_, componentGraveyardOld_);
    // A press that was down when the screen changed (most often the press
    // that changed it) is not the new screen's: its release or drag must not
    // act there.
    input_.abandonPress();
    enterScreen(name);
}

void Runtime::enterScreen(const std::string& name) {
    screenName_ = name;
    size_t firstNew = objects_.size();
    ++constructionDepth_;
    // If the builder throws, the objects it had made by then stay and go through the steps below.
    guarded("screen", [&] { (*Registry::screen(name))(*this); });
    --constructionDepth_;
    // Creation steps of every new object, then their entry steps.
    std::vector<GameObject*> created;
    // Listed before any Awake runs. Objects that an Awake creates are not in the list and get
    // their Start from runFirstTicks() or the next step.
    for (size_t i = firstNew; i < objects_.size(); ++i) created.push_back(objects_[i].get());
    awakeCreatedSince(firstNew);
    for (auto* o : created) {
        if (o->destroyed_ || !o->activeInHierarchy()) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.removed_ || !c.enabled_ || c.started_ || !c.awoken_) continue;
            // Set before the call, so a Start that throws is not repeated.
            c.started_ = true;
            guarded("Start", [&] { c.Start(); });
        }
    }
}

// ---------------------------------------------------------------- frames

void Runtime::step(float dt) {
    ++frame_;
    dt_ = dt;
    time_ += dt;
    input_.beginFrame(platform_->kind);
    audio_->advance(dt);

    // Objects made during this frame lie beyond count and get their first Start and Update from
    // settle() with a time step of 0. The loops also test the current size, because
    // loadScreenNow() in a callback can shrink the list.
    size_t count = objects_.size();
    // Entry steps of components that have not run one yet.
    for (size_t i = 0; i < count && i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o->destroyed_ || !o->activeInHierarchy()) continue;
        for (size_t j = 0; j < o->components_.size(); ++j) {
            Component& c = *o->components_[j];
            if (c.removed_ || !c.enabled_ || c.started_ || !c.awoken_) continue;
            c.started_ = true;
            guarded("Start", [&] { c.Start(); });
        }
    }
    // Ticks.
    for (size_t i = 0; i < count && i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o->destroyed_) continue;
        size_t n = o->components_.size();
        for (size_t j = 0; j < n && j < o->components_.size(); ++j) {
            // Asked again for each component, as the Update before it may have switched the object
            // off.
            if (!o->activeInHierarchy()) break;
            Component& c = *o->components_[j];
            if (c.removed_ || !c.enabled_ || !c.started_) continue;
            c.ticked_ = true;
            guarded("Update", [&] { c.Update(); });
        }
    }
    // Comes after the Updates, so a call delayed by 0 in an Update still runs in this frame.
    runInvokes();
    runRoutinePhase(WaitKind::NextFrame);
    tweens_.update(dt);
    endOfFrame();
}

void Runtime::endOfFrame() {
    runRoutinePhase(WaitKind::EndOfFrame);
    settle();
    if (!pendingScreen_.empty()) {
        changeScreen();
        // Gives the new screen's objects their first Update before this frame ends.
        settle();
    }
    settings_->commit();
    // Ended routines and cancelled calls are merely flagged during the frame and erased here,
    // where no loop is walking the lists by index.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& s) { return s->done; }),
                    routines_.end());
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& v) { return v.cancelled; }),
                   invokes_.end());
}

bool Runtime::inRemovedTree(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent_)
        if (p->destroyed_ || p->pendingDestroy_) return true;
    return false;
}

bool Runtime::runFirstTicks() {
    if (!unsettled_) return false;
    // Cleared before the callbacks, so anything that wakes during this round sets it again and is
    // picked up by the next one.
    unsettled_ = false;
    std::vector<Component*> due;
    for (auto& o : objects_) {
        if (o->destroyed_ || !o->activeInHierarchy() || inRemovedTree(*o)) continue;
        for (auto& c : o->components_)
            if (c->awoken_ && !c->ticked_ && c->enabled_ && !c->removed_) due.push_back(c.get());
    }
    if (due.empty()) return false;
    // No time has passed for these objects, and the frame's input was for
    // the objects that were there when it came.
    const float frameDelta = dt_;
    dt_ = 0;
    input_.setQuiet(true);
    // Asked right before each callback, since an earlier one in the same round may have disabled,
    // removed or switched off the component.
    auto stillDue = [this](const Component& c) {
        return !c.removed_ && c.enabled_ && c.object_->activeInHierarchy() && !inRemovedTree(*c.object_);
    };
    // All entry steps first, then the first ticks, as a frame orders them.
    for (Component* c : due)
        if (!c->started_ && stillDue(*c)) {
            c->started_ = true;
            guarded("Start", [&] { c->Start(); });
        }
    // Components of a new screen usually arrive already started by enterScreen() and just lack
    // their first Update.
    for (Component* c : due)
        if (c->started_ && !c->ticked_ && stillDue(*c)) {
            c->ticked_ = true;
            guarded("Update", [&] { c->Update(); });
        }
    // Reached even when a Start or Update throws, because guarded() catches it.
    input_.setQuiet(false);
    dt_ = frameDelta;
    return true;
}

void Runtime::settle() {
    // What the first ticks make is settled in turn; a chain that keeps
    // making objects is cut after a few rounds and goes on next frame.
    constexpr int kMaxRounds = 8;
    for (int round = 0; round < kMaxRounds; ++round) {
        // If A's first Update makes B, round 0 ticks A, round 1 ticks B, and round 2 finds nothing
        // and ends the loop.
        const bool ran = runFirstTicks();
        performDestroys();
        // A removal step may have made objects of its own.
        if (!ran && !unsettled_) break;
    }
}

void Runtime::recordSound(PlayedSound s) {
    // Trims in blocks, so the costly erase from the front is rare. Were kSoundsKept 100, the 201st
    // sound would drop the oldest 100 and leave 101. soundsDropped_ plus the list's size stays the
    // total recorded.
    if (sounds_.size() >= 2 * kSoundsKept) {
        sounds_.erase(sounds_.begin(), sounds_.begin() + std::ptrdiff_t(kSoundsKept));
        soundsDropped_ += kSoundsKept;
    }
    sounds_.push_back(std::move(s));
}

bool Runtime::flushSettings() {
    return !settings_ || settings_->commitNow();
}

void Runtime::performDestroys() {
    // Removing may queue more removals (OnDestroy destroying others).
    while (!pendingDestroys_.empty() || !pendingComponentRemovals_.empty()) {
        // Taken out of the member, so removals queued by an OnDestroy below land in a fresh list
        // and are handled by the next pass of the loop.
        auto comps = std::move(pendingComponentRemovals_);
        pendingComponentRemovals_.clear();
        for (Component* c : comps) {
            GameObject& o = *c->object_;
            if (o.destroyed_) continue;
            if (c->awoken_) guarded("OnDestroy", [&] { c->OnDestroy(); });
            if (auto* col = dynamic_cast<Collider2D*>(c)) std::erase(colliders_, col);
            auto it = std::find_if(o.components_.begin(), o.components_.end(),
                                   [&](auto& p) { return p.get() == c; });
            if (it != o.components_.end()) {
                // Kept, like removed objects, until one screen change later.
                componentGraveyard_.push_back(std::move(*it));
                o.components_.erase(it);
            }
        }
        auto list = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (GameObject* go : list) {
            if (go->destroyed_) continue;
            std::vector<GameObject*> tree;
            std::function<void(GameObject*)> collect = [&](GameObject* o) {
                tree.push_back(o);
                for (auto* c : o->children_) collect(c);
            };
            collect(go);
            for (GameObject* o : tree) {
                // Read before the callbacks, which could change the object's state.
                bool wasActive = o->activeInHierarchy();
                for (auto& c : o->components_) {
                    stopRoutines(*c);
                    cancelInvokes(*c, nullptr);
                }
                for (size_t i = 0; i < o->components_.size(); ++i) {
                    Component& c = *o->components_[i];
                    // Components never awake had no Awake to undo; removed ones belong to the
                    // component pass above.
                    if (!c.awoken_ || c.removed_) continue;
                    if (wasActive && c.enabled_) guarded("OnDisable", [&] { c.OnDisable(); });
                    guarded("OnDestroy", [&] { c.OnDestroy(); });
                }
                tweens_.forget(*o);
                for (auto& c : o->components_)
                    if (auto* col = dynamic_cast<Collider2D*>(c.get())) std::erase(colliders_, col);
                // Marked after the callbacks, so an OnDestroy can still reach its own object by
                // id.
                o->destroyed_ = true;
                liveById_.erase(o->id());
            }
            // Only the top of the tree is unhooked; links inside the removed tree stay as they
            // were.
            if (go->parent_ && !go->parent_->destroyed_) go->parent_->detachChild(go);
        }
        for (auto it = objects_.begin(); it != objects_.end();) {
            if ((*it)->destroyed_) {
                graveyard_.push_back(std::move(*it));
                it = objects_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

// ---------------------------------------------------------------- routines

RoutineHandle Runtime::startRoutine(Component& owner, Routine routine) {
    // An empty routine gives an empty handle, which counts as done.
    if (!routine.valid()) return {};
    auto h = routine.release();
    if (!owner.object_->activeInHierarchy() || owner.object_->destroyed_) {
        // release() gave up ownership, so the frame must be freed by hand here.
        h.destroy();
        Log::error("Coroutine couldn't be started because the the game object '" + owner.object_->name +
                   "' is inactive!");
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->error = &h.promise().error;
    s->self = s;
    s->owner = &owner;
    // The promise must know its state and runtime before resumeRoutine(), which runs the body up
    // to its first wait within this call. A routine without waits has ended when the handle is
    // returned.
    h.promise().state = s.get();
    h.promise().runtime = this;
    routines_.push_back(s);
    resumeRoutine(s);
    return RoutineHandle(s);
}

void Runtime::resumeRoutine(const std::shared_ptr<RoutineState>& s) {
    if (s->done || !s->handle) return;
    if (s->cancelled) {
        finishRoutine(s);
        return;
    }
    s->running = true;
    // Cleared before the resume, not after, so that what the routine waits for next is not wiped.
    s->wait = WaitKind::None;
    s->waitingOn.reset();
    s->handle.resume();
    s->running = false;
    if (*s->error) {
        try {
            std::rethrow_exception(*s->error);
        } catch (const std::exception& e) {
            Log::error(e.what());
        } catch (...) {
            Log::error("Unknown error in a routine");
        }
        finishRoutine(s);
        return;
    }
    // A routine that was stopped while it ran is finished here, once it has suspended.
    if (s->handle.done() || s->cancelled) finishRoutine(s);
}

void Runtime::finishRoutine(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return;
    s->done = true;
    if (s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
    // It pointed into the promise, which went with the frame.
    s->error = nullptr;
    // Waiting routines are resumed right here rather than in the next phase, whether this one
    // ended or was stopped. A waiter that has itself ended or moved on to another wait is passed
    // over.
    auto waiters = std::move(s->waiters);
    for (auto& w : waiters)
        if (auto ws = w.lock(); ws && !ws->done && ws->wait == WaitKind::Routine && ws->waitingOn == s)
            resumeRoutine(ws);
}

void Runtime::stopRoutine(const RoutineHandle& h) {
    auto& s = h.state();
    if (!s || s->done) return;
    s->cancelled = true;
    // A running routine cannot have its own frame destroyed under it; the flag makes
    // resumeRoutine() finish it when it suspends.
    if (!s->running) finishRoutine(s);
}

void Runtime::stopRoutines(const Component& owner) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        // Only the owner's routines are copied out (finishing one may change the list).
        if (routines_[i]->owner != &owner || routines_[i]->done) continue;
        auto s = routines_[i];
        s->cancelled = true;
        if (!s->running) finishRoutine(s);
    }
}

void Runtime::runRoutinePhase(WaitKind phase) {
    long long serial = ++phaseSerial_;
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        // The serial keeps a routine that suspends again during this phase from running twice in
        // it: in phase 7, one last suspended in phase 7 is skipped. Routines started meanwhile are
        // not in the snapshot.
        if (s->done || s->running || s->suspendedSerial >= serial) continue;
        bool due = false;
        if (phase == WaitKind::EndOfFrame) {
            // Needs no later frame: a wait begun in this frame's Update ends in this frame. The
            // other kinds wait for a frame after the one they suspended in, so even a wait of 0
            // seconds lasts until the next.
            due = s->wait == WaitKind::EndOfFrame;
        } else if (s->suspendedFrame < frame_) {
            due = s->wait == WaitKind::NextFrame ||
                  (s->wait == WaitKind::Seconds && time_ + kTimeEpsilon >= s->resumeAt);
        }
        if (due) resumeRoutine(s);
    }
}

// Counts routines that have not ended, including suspended ones.
int Runtime::runningRoutineCount() const {
    int n = 0;
    for (auto& s : routines_) n += !s->done;
    return n;
}

// ---------------------------------------------------------------- delayed calls

void Runtime::addInvoke(Component& owner, std::function<void()> fn, float delay, float rate, std::string name) {
    // Dropped without a log line, unlike a routine started on an inactive object.
    if (!owner.object_->activeInHierarchy()) return;
    invokes_.push_back({&owner, std::move(fn), time_ + delay, rate, std::move(name)});
}

// A null name matches all of the owner's calls. They are flagged, not erased, because runInvokes()
// may be walking the list.
void Runtime::cancelInvokes(const Component& owner, const std::string* name) {
    for (auto& v : invokes_)
        if (v.owner == &owner && (!name || v.name == *name)) v.cancelled = true;
}

bool Runtime::hasInvokes(const Component& owner, const std::string* name) const {
    for (auto& v : invokes_)
        if (!v.cancelled && v.owner == &owner && (!name || v.name == *name)) return true;
    return false;
}

void Runtime::runInvokes() {
    // Calls added while this runs wait for the next step, even with a delay of 0.
    size_t n = invokes_.size();
    for (size_t i = 0; i < n && i < invokes_.size(); ++i) {
        if (invokes_[i].cancelled || time_ + kTimeEpsilon < invokes_[i].at) continue;
        auto fn = invokes_[i].fn;  // the list may grow while it runs
        // Rescheduled before the call, so fn can cancel itself. The next time counts from the due
        // time, not from now: due at 1.0 with rate 0.5 and run at 1.02, it comes again at 1.5. A
        // call that has fallen behind runs once per step until it catches up.
        if (invokes_[i].rate > 0) invokes_[i].at += invokes_[i].rate;
        else invokes_[i].cancelled = true;
        guarded("Invoke", fn);
    }
}

}  // namespace engine

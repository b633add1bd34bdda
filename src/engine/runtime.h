#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/registry.h"
#include "engine/render.h"
#include "engine/settings.h"
#include "engine/tween.h"

namespace engine {

// The 2D runtime: owns the objects of the shown screen and the survivors,
// runs the frame loop, the routines and delayed calls, and holds the camera,
// input, audio, settings, random source and platform services.
//
// One frame (`step`):
//   1. the clock advances and queued input becomes this frame's input;
//   2. each active object, in creation order: components not yet started
//      run Start, then every enabled component runs Update;
//   3. delayed calls that are due fire; routines waiting for the next frame
//      or for seconds that have passed resume;
//   4. tweens advance;
//   5. end of frame: routines waiting for it resume; components made during
//      the frame that have not ticked yet run their entry step and first
//      tick (with no time passed and none of the frame's input), so what
//      they decide holds before the frame is drawn; removals take effect; a
//      requested screen change happens and the new screen is settled the
//      same way; the settings store commits.
// A weak reference to an object: null once the object has been removed.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* go);  // NOLINT: implicit on purpose
    GameObject* get() const;
    explicit operator bool() const { return get() != nullptr; }
    GameObject* operator->() const { return get(); }

private:
    unsigned long long id_ = 0;
};

class Runtime {
public:
    explicit Runtime(std::unique_ptr<SettingsStore> settings = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this run (the last one created that is still alive).
    static Runtime& current();
    static bool hasCurrent();

    // --- objects ---
    GameObject& createObject(const std::string& name, GameObject* parent = nullptr);
    // Copy of a template, named template name + "(Clone)". Awake runs for the
    // whole copy before return. The first form keeps the template's own
    // transform; the second places the copy at a world position and z angle.
    GameObject& instantiate(const Template& t, GameObject* parent = nullptr);
    GameObject& instantiateAt(const Template& t, Vec3 position, float rotationZ = 0, GameObject* parent = nullptr);
    // Builds the named screen now (start-up and tests, outside a frame).
    void loadScreenNow(const std::string& name);
    // Removal at the end of the frame (objects with all children).
    void destroy(GameObject& go);
    void destroy(GameObject* go) { if (go) destroy(*go); }

    // Finds over active objects that are not destroyed.
    GameObject* find(const std::string& name) const;
    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    template <class T>
    T* findObjectOfType() const {
        for (auto& o : objects_)
            if (isLive(*o) && o->activeInHierarchy())
                if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (isLive(*o) && o->activeInHierarchy())
                for (auto* t : o->getComponents<T>()) out.push_back(t);
        return out;
    }
    // Every object that still exists, in creation order.
    std::vector<GameObject*> allObjects() const;

    // Topmost active collider at a world point (draw order).
    PointHit pointQuery(Vec3 worldPoint) const;

    // --- screens ---
    // Replaces the shown screen at the end of this frame; survivors stay.
    void loadScreen(const std::string& name);
    const std::string& screenName() const { return screenName_; }
    bool screenChangePending() const { return !pendingScreen_.empty(); }

    // --- frames ---
    void step(float dt);
    bool flushSettings();  // commit now (exit); false when writes stay unsaved
    // Ends the run at exit: routines stop, a last commit is made, every
    // object goes (so no component keeps rows for the store any more), and
    // the store is handed back. Its next commit is the run's last word on
    // what was saved. The runtime runs no frame after this.
    std::unique_ptr<SettingsStore> close();
    double time() const { return time_; }
    float deltaTime() const { return dt_; }
    long long frameCount() const { return frame_; }
    // Counts objects made, destroyed, switched on or off and components
    // switched on or off: the window takes a change of it, like input, as
    // a sign that the screen is busy (its idle pacing waits).
    unsigned long long sceneRevision() const { return sceneRevision_; }
    void noteSceneChange() { ++sceneRevision_; }
    long long phaseSerial() const { return phaseSerial_; }
    GameObject* objectById(unsigned long long id) const;
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

    // --- services ---
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    SettingsStore& settings() { return *settings_; }
    Random& random() { return random_; }
    Tweens& tweens() { return tweens_; }
    Platform& platform() { return *platform_; }
    void setPlatform(std::unique_ptr<Platform> p);
    AudioDevice& audio() { return *audio_; }
    void setAudioDevice(std::unique_ptr<AudioDevice> d);
    // The most recent sounds started (at least the last kSoundsKept), for
    // tests and scripted runs; older ones are dropped so a long session stays
    // flat. soundsDropped() counts those dropped since the start.
    static constexpr size_t kSoundsKept = 4096;
    std::vector<PlayedSound>& soundsPlayed() { return sounds_; }
    void recordSound(PlayedSound s);
    unsigned long long soundsDropped() const { return soundsDropped_; }

    // --- used by components ---
    RoutineHandle startRoutine(Component& owner, Routine routine);
    void stopRoutine(const RoutineHandle& h);
    void stopRoutines(const Component& owner);
    void addInvoke(Component& owner, std::function<void()> fn, float delay, float rate, std::string name);
    void cancelInvokes(const Component& owner, const std::string* name);
    bool hasInvokes(const Component& owner, const std::string* name) const;
    int runningRoutineCount() const;

    // Runs fn, logging an exception instead of letting it escape.
    static bool guarded(const char* step, const std::function<void()>& fn);

private:
    friend class GameObject;
    friend class Routine;
    struct Invoke {
        Component* owner;
        std::function<void()> fn;
        double at;
        float rate;
        std::string name;
        bool cancelled = false;
    };

    bool isLive(const GameObject& o) const { return !o.destroyed_; }
    void componentAttached(GameObject& go, Component& c);
    void awakeTree(GameObject& go);
    void awakeCreatedSince(size_t first);
    void awakeComponent(Component& c);
    void activationChanged(GameObject& go, bool nowActive);
    void resumeRoutine(const std::shared_ptr<RoutineState>& s);
    void finishRoutine(const std::shared_ptr<RoutineState>& s);
    void runRoutinePhase(WaitKind phase);
    void runInvokes();
    void endOfFrame();
    // First ticks of what the frame made, then removals, until nothing new.
    void settle();
    bool runFirstTicks();
    static bool inRemovedTree(const GameObject& o);
    void removeEverything();
    void performDestroys();
    void changeScreen();
    void enterScreen(const std::string& name);

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Removed objects are freed one screen change later, so a pointer held
    // across the removal still reads isDestroyed() instead of freed memory.
    std::vector<std::unique_ptr<GameObject>> graveyard_, graveyardOld_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_, componentGraveyardOld_;
    std::unordered_map<unsigned long long, GameObject*> liveById_;
    long long phaseSerial_ = 0;
    std::vector<GameObject*> pendingDestroys_;
    std::vector<Component*> pendingComponentRemovals_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    // Every collider that exists, so point queries need not scan components.
    std::vector<Collider2D*> colliders_;
    std::vector<Invoke> invokes_;
    int constructionDepth_ = 0;
    bool unsettled_ = false;  // a component has awoken since the last first-tick pass
    unsigned long long nextId_ = 1;
    unsigned long long sceneRevision_ = 0;
    std::string screenName_;
    std::string pendingScreen_;
    double time_ = 0;
    float dt_ = 0;
    long long frame_ = 0;
    bool quit_ = false;

    Camera camera_;
    Input input_;
    std::unique_ptr<SettingsStore> settings_;
    Random random_;
    Tweens tweens_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<AudioDevice> audio_;
    std::vector<PlayedSound> sounds_;
    unsigned long long soundsDropped_ = 0;
    Runtime* previous_ = nullptr;
};

}  // namespace engine

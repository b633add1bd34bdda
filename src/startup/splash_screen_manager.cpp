/*
 * Stores the start count, then either enters the next scene at once or runs the splash animation
 * as one main coroutine with helper coroutines beside it. The main coroutine sets the timing: it
 * creates the quads in three batches, moves the group, starts the studio name's fade and loads the
 * next scene. The helpers share one easing scheme, closing a part of the remaining way each frame,
 * and stop quietly when their object is gone. Colours must be converted before the first quad is
 * made, which Start does.
 */
#include "startup/splash_screen_manager.h"

#include <cmath>
#include <string>

#include "engine/runtime.h"
#include "progress/stored_ranges.h"
#include "scene/scene.h"
#include "theme/flux.h"

using engine::EndOfFrame;
using engine::GameObject;
using engine::ObjectRef;
using engine::Routine;
using engine::Vec3;

namespace {
// The count is static and outlives the component, so it needs this hook to go back to 0.
engine::ResetRegistration reset([] { SplashScreenManager::sessionCount = 0; });

// Compared with squared lengths, so no root is needed; it amounts to about 0.022 units.
constexpr float kArrivalSqrDistance = 0.0005f;
constexpr float kAlphaTolerance = 0.0005f;

// Gives null for an object that is gone and for one already marked destroyed. Coroutines call it
// again after each wait, because the object may vanish between frames.
GameObject* alive(const ObjectRef& ref) {
    GameObject* go = ref.get();
    return go && !go->isDestroyed() ? go : nullptr;
}

// The clamp stops a long frame from overshooting: 0.1 s at speed 20 gives 2, cut to 1, which lands
// on the target. At 60 frames per second the same speed gives 1/3.
float stepFraction(float speed) { return engine::clamp01(engine::Runtime::current().deltaTime() * speed); }

Routine approachPosition(ObjectRef ref, float speed, Vec3 target) {
    for (;;) {
        GameObject* go = alive(ref);
        if (!go) co_return;
        Vec3 p = go->transform().position();
        if ((p - target).sqrMagnitude() < kArrivalSqrDistance) {
            go->transform().setPosition(target);
            co_return;
        }
        // The step is a share of what is left, so the motion slows down near the target and would
        // not reach it exactly without the snap above.
        go->transform().setPosition(p + (target - p) * stepFraction(speed));
        co_await EndOfFrame{};
    }
}

Routine approachScale(ObjectRef ref, float speed, Vec3 initalScale, Vec3 target) {
    if (GameObject* go = alive(ref)) go->transform().localScale = initalScale;
    for (;;) {
        GameObject* go = alive(ref);
        if (!go) co_return;
        Vec3 s = go->transform().localScale;
        if ((s - target).sqrMagnitude() < kArrivalSqrDistance) {
            go->transform().localScale = target;
            co_return;
        }
        go->transform().localScale = s + (target - s) * stepFraction(speed);
        co_await EndOfFrame{};
    }
}

engine::TextRenderer* childText(GameObject& go, const char* name) {
    GameObject* child = go.findChild(name);
    return child ? child->getComponent<engine::TextRenderer>() : nullptr;
}

// The two renderers and the text colour are looked up once, so the object is checked before
// painting after each wait. A missing text is skipped.
Routine fadeTexts(ObjectRef ref, float speed, float initialAlpha, float targetAlpha) {
    GameObject* go = alive(ref);
    if (!go) co_return;
    engine::TextRenderer* texts[2] = {childText(*go, "Text0"), childText(*go, "Text1")};
    engine::Color base = Flux::textColor(Flux::storedNightMode());
    auto paint = [&](float alpha) {
        for (engine::TextRenderer* t : texts)
            if (t) t->color = base.withAlpha(alpha);
    };
    paint(1);
    float alpha = initialAlpha;
    while (std::fabs(targetAlpha - alpha) >= kAlphaTolerance) {
        if (!alive(ref)) co_return;
        alpha += (targetAlpha - alpha) * stepFraction(speed);
        paint(alpha);
        co_await EndOfFrame{};
    }
    if (alive(ref)) paint(targetAlpha);
}
}  // namespace

// The incoming alpha is dropped and the result is opaque: 254 becomes about 0.996.
engine::Color SplashScreenManager::NormalizeColor(engine::Color c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, 1}; }

void SplashScreenManager::Start() {
    engine::SettingsStore& store = runtime().settings();
    // The old value is kept for this run and the next one is stored: on a first start sessionCount
    // is 0 and the store receives 1.
    sessionCount = store.getInt("session_count", 0);
    store.setInt("session_count", saturatingIncrement(sessionCount));

    const engine::Camera& cam = runtime().camera();
    // A square view counts as portrait.
    isHorizontal = cam.pixelHeight() < cam.pixelWidth();

    // Converts in place, so it may run only once per component; a second pass would turn 0.996
    // into about 0.004, nearly black.
    for (engine::Color& c : quadColor) c = NormalizeColor(c);

    if (quickLoad) {
        Scene::loadSceneAfterSplash();
        return;
    }
    startCoroutine(SplashScreenAnim());
}

Routine SplashScreenManager::SplashScreenAnim() {
    ObjectRef container = &runtime().createObject("Container");
    co_await engine::WaitForSeconds{0.25f};

    // With a sprite one unit wide, portrait puts the quads at -1, -0.5, 0, 0.5 and 1, landscape at
    // -2 to 2 and twice as large.
    float quadSize = quadGFX ? quadGFX->size.x : 1.f;
    float sizeFactor = isHorizontal ? 2.f : 1.f;
    float spacing = isHorizontal ? 1.f : 0.5f;
    float d = spacing * quadSize;

    auto place = [&](int index, float x) {
        GameObject& quad = CreateQuad(index, x, sizeFactor);
        quad.setParent(container.get(), true);
    };
    place(0, 0);
    co_await engine::WaitForSeconds{delayBetweenQuadGeneration};
    place(1, d);
    place(2, -d);
    co_await engine::WaitForSeconds{delayBetweenQuadGeneration};
    place(3, 2 * d);
    place(4, -2 * d);
    // Gives the last slides time to land. They aim at fixed world positions, so a slide still
    // running would pull its quad against the rising group. At 60 frames per second a one-unit
    // slide arrives after about 10 of these 15 frames.
    co_await engine::WaitForSeconds{0.25f};

    if (GameObject* box = container.get()) {
        Vec3 scale = box->transform().localScale;
        Vec3 position = box->transform().position();
        // Only the move is awaited. Both use the same speed, and from a scale of 1 the shrink has
        // the shorter way (about 0.43 against at least 1), so it is done by the time the move
        // ends.
        startCoroutine(ZoomInOut(box, translateSpeed, scale, scale * 0.75f));
        co_await Translate(box, translateSpeed, position + Vec3{0, isHorizontal ? 1.5f : 1.f, 0});
    }

    // The name was built inactive and is switched on here. If it or the container is gone, only
    // the fade is left out; the wait and the scene change still follow.
    if (GameObject* studio = gameObject().findChild("StudioName"); studio && container.get()) {
        studio->setActive(true);
        studio->transform().localScale = isHorizontal ? Vec3{1.3f, 1.3f, 1} : Vec3{0.8f, 0.8f, 0.8f};
        studio->transform().setPosition(isHorizontal ? Vec3{1.1f, -0.5f, 0} : Vec3{1, -0.5f, 0});
        studio->setParent(container.get(), true);
        startCoroutine(FadeInOut(studio, fadeInSpeed, 0, 1));
    }
    // Covers most of the fade: at speed 2 and 60 frames per second, alpha is about 0.98 after two
    // seconds.
    co_await engine::WaitForSeconds{2};
    Scene::loadSceneAfterSplash();
}

// The index, 0 to 4 and not checked, picks the colour, the depth and whether a sound plays. Each
// of the three batches holds one even index, so each batch pops once.
GameObject& SplashScreenManager::CreateQuad(int index, float targetHorizontal, float quadSizeFactor) {
    GameObject& quad = runtime().createObject("Quad " + std::to_string(index));
    auto* sprite = quad.addComponent<engine::SpriteRenderer>();
    sprite->sprite = quadGFX;
    sprite->color = quadColor[size_t(index)];
    quad.transform().setPosition({0, 0, float(index)});
    startCoroutine(ZoomInOut(&quad, bgZoomSpeed, Vec3::zero(), Vec3::one() * quadSizeFactor));
    Vec3 p = quad.transform().position();
    startCoroutine(Translate(&quad, quadMoveSpeed, {targetHorizontal, p.y, p.z}));
    if (index % 2 == 0)
        if (auto* source = getComponent<engine::AudioSource>()) source->playOneShot(quadGenerateAudio);
    return quad;
}

// The pointer becomes an ObjectRef before the coroutine is made, so the routine can notice that
// its object has been destroyed. The same holds for the two below.
Routine SplashScreenManager::Translate(GameObject* go, float speed, Vec3 targetPosition) {
    return approachPosition(ObjectRef(go), speed, targetPosition);
}

Routine SplashScreenManager::ZoomInOut(GameObject* go, float speed, Vec3 initalScale, Vec3 targetScale) {
    return approachScale(ObjectRef(go), speed, initalScale, targetScale);
}

Routine SplashScreenManager::FadeInOut(GameObject* go, float speed, float initialAlpha, float targetAlpha) {
    return fadeTexts(ObjectRef(go), speed, initialAlpha, targetAlpha);
}

/*
 * Night mode is one stored integer, and the code here carries it to the objects of the screen.
 * Start and applyAll both lead to applyFlux, which reads the setting afresh, so isNightMode is
 * only a copy of the value last applied. A toggle must therefore write the setting before it calls
 * applyAll, as no value is passed along. addToTree settles beforehand which objects take part, by
 * giving them a Flux.
 */
#include "theme/flux.h"

#include <string>

#include "engine/render.h"
#include "engine/runtime.h"
#include "progress/pref.h"
#include "scene/tags.h"
#include "theme/night_aware.h"
#include "theme/night_tint.h"

bool Flux::storedNightMode() {
    return engine::Runtime::current().settings().getInt(Pref::FLUX_STATE, 0) == 1;
}

void Flux::Start() {
    isNightMode = storedNightMode();
    applyFlux();
}

void Flux::applyFlux() {
    isNightMode = storedNightMode();
    engine::Runtime& rt = runtime();
    const std::string& objectName = gameObject().name;
    rt.camera().backgroundColor = backgroundColor(isNightMode);
    auto* sr = getComponent<engine::SpriteRenderer>();
    if (objectName.find("NightMode") != std::string::npos && sr)
        // Read from the resources directly, not through the sprite registry.
        sr->sprite = engine::SpriteLibrary::find(isNightMode ? "NightModeOn" : "NightModeOff");
    if ((objectName == "Blur" || objectName == "Back") && sr)
        sr->color = isNightMode ? NIGHT_BACKGROUND : engine::Color::white();
    if (auto* text = getComponent<engine::TextRenderer>()) text->color = textColor(isNightMode);
}

void Flux::toggleFluxState() {
    engine::SettingsStore& s = engine::Runtime::current().settings();
    // A stored 0 becomes 1 and a 1 becomes 0; a stray 2 counts as day and becomes (2 + 1) % 2 = 1,
    // night.
    s.setInt(Pref::FLUX_STATE, (s.getInt(Pref::FLUX_STATE, 0) + 1) % 2);
    applyAll();
}

void Flux::applyAll() {
    for (engine::GameObject* go : engine::Runtime::current().allObjects()) {
        if (go->isPendingDestroy()) continue;
        for (Flux* f : go->getComponents<Flux>()) engine::Runtime::guarded("applyFlux", [f] { f->applyFlux(); });
    }
    // The second pass runs after every Flux is done, so where both write the same colour the
    // NightAware's stays.
    const bool night = storedNightMode();
    for (engine::GameObject* go : engine::Runtime::current().allObjects()) {
        if (go->isPendingDestroy()) continue;
        for (NightAware* n : go->getComponents<NightAware>())
            engine::Runtime::guarded("applyNight", [n, night] { n->applyNight(night); });
    }
}

namespace {
bool reactsToNightMode(const engine::GameObject& go) {
    const std::string& n = go.name;
    if (n.find("NightMode") != std::string::npos || n == "Blur" || n == "Back") return true;
    // A text with a NightTint is left out, since Flux would paint it plain black or white.
    if (!go.getComponent<engine::TextRenderer>() || go.getComponent<NightTint>()) return false;
    const engine::GameObject* parent = go.parent();
    if (!parent) return true;
    if (parent->tag == Tags::BUTTON) return false;
    // A text on a fixed-colour fill (a world tile, a level tile) keeps the
    // colour chosen for that fill; on a fill that follows night mode it reacts.
    return !parent->getComponent<engine::SpriteRenderer>() || parent->getComponent<NightTint>();
}

void addBelow(engine::GameObject& go) {
    for (engine::GameObject* child : go.children()) {
        if (reactsToNightMode(*child)) Flux::addTo(*child);
        // The descent continues below a child that does not react, because a plain panel can still
        // hold texts that do.
        addBelow(*child);
    }
}
}  // namespace

void Flux::addTo(engine::GameObject& go) {
    if (!go.getComponent<Flux>()) go.addComponent<Flux>();
}

void Flux::addToTree(engine::GameObject& root) {
    addTo(root);
    addBelow(root);
}

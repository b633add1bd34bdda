/*
 * Finds templates and sprites by name and keeps each one found in a pool, so that later requests
 * for it skip the engine's lookup. A name that is not found throws and is not stored, so asking
 * again searches again.
 */
#include "scene/provider.h"

#include "engine/errors.h"
#include "engine/registry.h"

namespace {
// Pools and counter are cleared together, so the count matches the lookups made since the pools
// were last empty.
engine::ResetRegistration reset([] {
    Provider::templatePool.clear();
    Provider::spritePool.clear();
    Provider::resourceLoads = 0;
});
}

const engine::Template& Provider::getTemplate(const std::string& templateName) {
    auto it = templatePool.find(templateName);
    if (it == templatePool.end()) {
        // Counted before the lookup, so failures count too: one known name requested three times
        // adds 1, an unknown one adds 3.
        ++resourceLoads;
        const engine::Template* t = engine::Registry::findTemplate(templateName);
        if (!t) throw engine::MissingReferenceException("Prefab: " + templateName + " not found");
        it = templatePool.emplace(templateName, t).first;
    }
    // The reference is to the registry's own template, not to a copy held in the pool.
    return *it->second;
}

engine::SpriteRef Provider::getSprite(const std::string& spriteName) {
    auto it = spritePool.find(spriteName);
    if (it == spritePool.end()) {
        ++resourceLoads;
        engine::SpriteRef s = engine::SpriteLibrary::find(spriteName);
        if (!s) throw engine::MissingReferenceException("Sprite: " + spriteName + " not found");
        it = spritePool.emplace(spriteName, s).first;
    }
    return it->second;
}

#pragma once
#include <map>
#include <string>

#include "engine/registry.h"
#include "engine/sprite.h"

// Finds templates and sprites by name among the game's built-in resources and
// keeps each one it has loaded; a name with no resource raises a
// missing-reference error ("Prefab: NAME not found" / "Sprite: NAME not found").
class Provider {
public:
    static const engine::Template& getTemplate(const std::string& templateName);
    static engine::SpriteRef getSprite(const std::string& spriteName);

    static inline std::map<std::string, const engine::Template*> templatePool;
    static inline std::map<std::string, engine::SpriteRef> spritePool;
    // Loads from the resources so far (a pooled name is loaded once).
    static inline int resourceLoads = 0;
};

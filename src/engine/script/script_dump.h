#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
class SettingsStore;
}

namespace engine::script {

// Numbers in dumps are rounded to 4 decimals, so that values such as 0.1f
// read back as 0.1 and a script can compare them literally.
double dumpNumber(float value);

// Every active object, in creation order: name, tag, world x, y, z, local
// scale and the text of its text renderer, if any.
nlohmann::json dumpObjects(const Runtime& rt);

// Every stored key with its typed value (ints as integers).
nlohmann::json dumpPrefs(const SettingsStore& store);

}  // namespace engine::script

/*
 * Finds which world a tile stands for and labels the tile with that world's wrapped name. The
 * index lookup is shared with the completion label, so both depend on the tile's tag and on the
 * number in its name.
 */
#include "screens/selection/world_name.h"

#include <sstream>

#include "engine/runtime.h"
#include "scene/tags.h"
#include "screens/input/input_manager.h"
#include "theme/constants.h"

// Climbs from the object to the nearest one tagged as a world tile; if there is none, the object's
// own name is parsed.
int worldIndexOfTile(const engine::GameObject& go) {
    const engine::GameObject* tile = &go;
    while (tile && tile->tag != Tags::WORLD) tile = tile->parent();
    return levelIndexFromName((tile ? tile : &go)->name);
}

std::string WorldName::wrap(const std::string& name) {
    std::istringstream words(name);
    std::string word, text;
    size_t lineLength = 0;
    while (words >> word) {
        // The count includes the blank before each word: after "Deep" it is 5, so "Ocean" makes 10
        // and stays, while "Forest" makes 11 and breaks.
        if (word.size() + lineLength > 10) {
            text += "\n" + word;
            lineLength = 0;
        } else {
            text += " " + word;
            lineLength += word.size() + 1;
        }
    }
    return text;
}

void WorldName::Awake() {
    int index = worldIndexOfTile(gameObject());
    if (auto* text = getComponent<engine::TextRenderer>()) text->text = wrap(Constants::worldName.at(size_t(index)));
    engine::GameObject* tile = gameObject().parent();
    if (!tile) return;
    if (engine::GameObject* lock = tile->findChild("Lock")) lock->setActive(false);
    if (engine::GameObject* percentage = tile->findChild("Percentage")) percentage->setActive(true);
}

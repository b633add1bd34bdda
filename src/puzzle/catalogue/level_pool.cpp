/*
 * Builds a fresh level on each request from the shared text tables: the text is fetched, split and
 * converted, and getLevel then adds the number, which the text does not hold.
 */
#include "puzzle/catalogue/level_pool.h"

#include "engine/errors.h"
#include "engine/log.h"
#include "puzzle/catalogue/catalogue_text.h"
#include "puzzle/catalogue/world_tables.h"

LevelInformation LevelPool::getLevel(int world, int levelIndex) {
    LevelInformation level = parseLevel(catalogue_text::textAt(catalogue_text::levelTexts(), world, levelIndex));
    level.levelNum = levelIndex;
    return level;
}

LevelInformation LevelPool::parseLevel(std::string_view levelDataStr) {
    engine::Log::info("LevelData: " + std::string(levelDataStr));
    const std::vector<std::string_view> pieces = catalogue_text::splitAtCommas(levelDataStr);
    LevelInformation level;
    // Even an empty text splits into one piece, so pieces[0] exists before the count is checked;
    // parsing that empty piece throws.
    level.rowCount = catalogue_text::parseDecimal(pieces[0]);
    if (pieces.size() < 3) throw engine::FormatException();
    level.columnCount = catalogue_text::parseDecimal(pieces[1]);
    level.startPosition = catalogue_text::parseDecimal(pieces[2]);
    // With at least three pieces the subtraction cannot wrap. "5,4,0,7" gives 5 rows, 4 columns,
    // start 0 and blocked cell 7.
    level.blockedNodes.reserve(pieces.size() - 3);
    for (std::size_t k = 3; k < pieces.size(); ++k) level.blockedNodes.push_back(catalogue_text::parseDecimal(pieces[k]));
    return level;
}

const std::vector<std::string>& LevelPool::levelTable(int world) {
    if (world < 0 || world >= WORLD_COUNT) throw engine::IndexOutOfRangeException();
    return catalogue_text::levelTexts()[world];
}

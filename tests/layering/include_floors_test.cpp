// The floors of the source tree hold: a file includes only from its own
// floor or below (so nothing under the screens includes a screen, the
// engine includes no game header), game code includes no platform library
// header, and no new group of files includes each other in a circle. The
// planted trees show that the checks see each kind of breach and let the
// allowed includes pass.
#include "layering/include_floors.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/store_files.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSourceRoot = fs::path(TESSALINE_SOURCE_DIR) / "src";

std::string listed(const std::vector<IncludeBreach>& breaches) {
    std::string text;
    for (const auto& b : breaches) text += b.describe() + "\n";
    return text;
}

std::string listed(const std::vector<std::vector<std::string>>& circles) {
    std::string text;
    for (const auto& group : circles) {
        for (const auto& unit : group) text += unit + " ";
        text += "\n";
    }
    return text;
}

void plant(const fs::path& root, const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
}

}  // namespace

TEST(IncludeFloors, TheSourceTreeKeepsItsFloors) {
    const auto breaches = findIncludeBreaches(kSourceRoot);
    EXPECT_TRUE(breaches.empty()) << listed(breaches);
}

struct PlantedInclude {
    std::string file;
    std::string line;
    bool breach;
};

TEST(IncludeFloors, EachPlantedIncludeIsJudgedByItsFloor) {
    const std::vector<PlantedInclude> cases = {
        {"puzzle/board/rules.cpp", "#include \"screens/board/generator.h\"", true},
        {"theme/colours.h", "  #  include \"screens/ui/ui_kit.h\" // indented", true},
        {"startup/splash_screen.cpp", "#include \"screens/scene.h\"", true},
        {"engine/runtime.cpp", "#include \"puzzle/board/tile_info.h\"", true},
        {"engine/net/http.cpp", "#include \"scene/tags.h\"", true},
        {"scene/tags.h", "#include \"theme/constants.h\"", true},
        {"puzzle/catalogue/level_pool.cpp", "#include \"progress/pref.h\"", true},
        {"progress/pref.cpp", "#include \"puzzle/board/brain_of_game.h\"", true},
        {"screens/board/board_screen.cpp", "#include \"app/version.h\"", true},
        {"puzzle/search/search.cpp", "#include <SDL.h>", true},
        {"progress/store.cpp", "#include <sqlite3.h>", true},
        {"analytics/send.cpp", "#include <curl/curl.h>", true},
        {"screens/window.cpp", "#include <SDL_ttf.h>", true},
        {"newfolder/thing.cpp", "#include <string>", true},
        {"devtools/tool/main.cpp", "#include \"screens/scene.h\"", true},
        // Allowed: the screens and the programs include screens, every floor
        // the scene words and the engine, a floor its neighbours on it, the
        // engine its libraries.
        {"screens/board/board_screen.cpp", "#include \"screens/board/generator.h\"", false},
        {"app/main.cpp", "#include \"screens/board/generator.h\"", false},
        {"devtools/tool/main.cpp", "#include \"app/version.h\"", false},
        {"puzzle/board/rules.cpp", "#include \"scene/scene.h\"", false},
        {"progress/pref.cpp", "#include \"puzzle/catalogue/level_pool.h\"", false},
        {"art/sprites.cpp", "#include \"theme/constants.h\"", false},
        {"scene/scene.cpp", "#include \"engine/runtime.h\"", false},
        {"engine/backend/sdl/window.cpp", "#include <SDL.h>", false},
        {"engine/store.cpp", "#include <sqlite3.h>", false},
        {"puzzle/search/search.cpp", "#include <string>", false},
        {"puzzle/board/rules.cpp", "// #include \"screens/board/generator.h\" in a comment", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + ": " + c.line);
        ScratchFolder scratch("include-floors");
        plant(scratch.path(), c.file, "#pragma once\n\n" + c.line + "\n");
        const auto breaches = findIncludeBreaches(scratch.path());
        ASSERT_EQ(breaches.size(), c.breach ? 1u : 0u) << listed(breaches);
        if (!c.breach) continue;
        EXPECT_EQ(breaches[0].file, c.file);
        if (c.file != "newfolder/thing.cpp") {
            EXPECT_EQ(breaches[0].line, 3);
        }
    }
}

// The circles still open; one that is cut may leave this list, none may join.
TEST(IncludeFloors, NoNewIncludeCircles) {
    const std::vector<std::vector<std::string>> known = {
        {"discdemo/board/brain", "discdemo/board/disc_manager", "discdemo/board/grid_creator",
         "discdemo/flow/gameplay_manager"},
        {"motion/ambient/menu_item_information", "motion/ambient/slide_in_out"},
        {"progress/save_level_information", "progress/stored_ranges"},
        {"puzzle/board/dot_studio_color", "puzzle/board/dot_style"},
        {"screens/board/board_framing", "screens/board/board_screen"},
        {"theme/flux", "theme/night_tint"},
    };
    std::vector<std::vector<std::string>> unknown;
    for (const auto& group : findIncludeCircles(kSourceRoot))
        if (std::find(known.begin(), known.end(), group) == known.end()) unknown.push_back(group);
    EXPECT_TRUE(unknown.empty()) << listed(unknown);
}

TEST(IncludeFloors, ACircleIsFoundThroughTheFilesThatImplementAHeader) {
    ScratchFolder scratch("include-circles");
    const fs::path root = scratch.path();
    // The controller's solver file includes the builder, the builder the
    // controller's header: one circle of two units. The tile only looks up.
    plant(root, "puzzle/board/brain.h", "#pragma once\n#include \"puzzle/board/tile.h\"\n");
    plant(root, "puzzle/board/brain_solver.cpp", "#include \"puzzle/board/builder.h\"\n");
    plant(root, "puzzle/board/builder.h", "#pragma once\n");
    plant(root, "puzzle/board/builder.cpp", "#include \"puzzle/board/brain.h\"\n");
    plant(root, "puzzle/board/tile.h", "#pragma once\n#include \"engine/object.h\"\n");
    plant(root, "engine/object.h", "#pragma once\n#include \"engine/component.h\"\n");
    plant(root, "engine/component.h", "#pragma once\n#include \"engine/object.h\"\n");
    const std::vector<std::vector<std::string>> expected = {{"puzzle/board/brain", "puzzle/board/builder"}};
    EXPECT_EQ(findIncludeCircles(root), expected);

    // Cut one way, through a narrow interface the controller implements.
    plant(root, "puzzle/board/builder.cpp", "#include \"puzzle/board/layout_receiver.h\"\n");
    plant(root, "puzzle/board/layout_receiver.h", "#pragma once\n");
    EXPECT_TRUE(findIncludeCircles(root).empty());
}

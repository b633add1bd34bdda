/*
 * Exports the built-in level and solution tables to text files by playing through world 0, then
 * compares each file byte for byte with text built from the in-memory pools. The fixture points
 * the export at a folder of its own, walkWorld() steps frames until 160 entries have been counted,
 * and read() loads the result. The last two tests call the line writer directly, with no walk.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board_fixture.h"
#include "devtools/game/level_saver.h"
#include "motion/utility_class.h"
#include "puzzle/catalogue/level_pool.h"
#include "puzzle/catalogue/solution_pool.h"
#include "startup/run_options.h"

namespace {

struct Export : BoardFixture {
    std::filesystem::path dir;
    void SetUp() override {
        BoardFixture::SetUp();
        // Seed and test name go into the folder name, so tests of this fixture do not share files;
        // remove_all() then clears leftovers, which matters because the writer appends.
        dir = std::filesystem::temp_directory_path() /
              ("tessaline-export-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        RunOptions::exportDir = dir.string();
    }
    void TearDown() override {
        // These options are static and outlive the test, so a mode left set would carry over into
        // whichever test runs next.
        RunOptions::exportMode.clear();
        RunOptions::exportDir.assign(1, '.');  // not = ".": GCC 12 warns falsely (-Wrestrict) there
        std::filesystem::remove_all(dir);
    }
    std::string read(const char* name) {
        std::ifstream f(dir / name);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Walks world 0 from its first level until the file has been written.
    void walkWorld(const std::string& mode, int exportedCounter(), const char* file) {
        RunOptions::exportMode = mode;
        store->SaveWorld(0);
        store->SaveLevel(0);
        h.enter("GamePlay");
        // The guard ends the loop after 20000 frames if the walk stalls. The ASSERT below then
        // leaves only this helper; the calling test still runs on.
        for (int guard = 0; exportedCounter() < 160 && guard < 20000; ++guard) h.frames(1);
        ASSERT_EQ(exportedCounter(), 160);
        ASSERT_TRUE(std::filesystem::exists(dir / file));
    }
    static size_t lineCount(const std::string& text) { return size_t(std::count(text.begin(), text.end(), '\n')); }
};

TEST_F(Export, LevelLinesOfWorldZeroEqualTheCatalogue) {
    walkWorld("levels", [] { return LevelSaver::counter; }, "TessalineLevel_0.txt");
    std::string expected;
    for (const std::string& level : LevelPool::levelTable(0)) {
        expected += '"';
        expected += level;
        expected += "\",\n";
    }
    const std::string written = read("TessalineLevel_0.txt");
    EXPECT_EQ(lineCount(written), 160u);
    // rfind() with position 0 can match only at index 0, so this is a starts-with check.
    EXPECT_EQ(written.rfind("\"3,3,7,4\",\n", 0), 0u);  // no leading line break
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(h.log.contains("Complete"));
}

TEST_F(Export, SolutionLinesCarryATrailingCommaAfterEveryCell) {
    walkWorld("solutions", [] { return SolutionSaver::counter; }, "TessalineSolution_0.txt");
    std::string expected;
    for (int level = 0; level < 160; ++level) {
        expected += "\"";
        // The comma follows the last cell too, so level 0 ends in 5,8, before its closing quote.
        for (int cell : SolutionPool::getSolution(0, level)) expected += std::to_string(cell) + ",";
        expected += "\",\n";
    }
    const std::string written = read("TessalineSolution_0.txt");
    EXPECT_EQ(lineCount(written), 160u);
    EXPECT_EQ(written.rfind("\"7,6,3,0,1,2,5,8,\",\n", 0), 0u);
    EXPECT_EQ(written, expected);
}

TEST_F(Export, WriteToFileAppendsALine) {
    UtilityClass::writeToFile("a,b");
    UtilityClass::writeToFile("c");
    EXPECT_EQ(read("SelectedLevelData.txt"), "a,b\nc\n");
}

TEST_F(Export, AMissingFolderIsAnErrorNotASilentSuccess) {
    // SetUp() creates dir but not this subfolder, so the file cannot be opened.
    RunOptions::exportDir = (dir / "absent").string();
    EXPECT_THROW(UtilityClass::writeToFile("x"), std::runtime_error);
}

}  // namespace

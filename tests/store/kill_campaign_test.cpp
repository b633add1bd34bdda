// The kill campaign: the real game plays level after level and is killed
// (SIGKILL) at a random moment, again and again on the same data folder.
// After every kill the store must open whole (it passes the integrity check
// at open), hold at least the progress the game had last reported as saved,
// and never hold less than after the kill before. Kills land anywhere from
// the store's opening to the middle of play; once every level is done the
// campaign goes on in a fresh folder. 30 kills here;
// scripts/kill-campaign runs more (TESSALINE_KILLS=N) and prints the figures.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/settings.h"
#include "progress/pref.h"
#include "support/game_process.h"
#include "support/store_files.h"

namespace {

constexpr int kWorlds = 8;
using Progress = std::array<int, kWorlds>;

Progress storedProgress(const engine::SettingsStore& store) {
    Progress p{};
    for (int w = 0; w < kWorlds; ++w) p[size_t(w)] = store.getInt(Pref::worldCompletedKey(w), -1);
    return p;
}

// Plays on from the stored progress, one world after the other, with a dump
// (the state just committed) after each level.
void writeScript(const std::string& path, const Progress& from) {
    std::ofstream s(path);
    s << "wait 4\nset-int rate10LevelShown 1\n";
    for (int w = 0; w < kWorlds; ++w)
        for (int level = from[size_t(w)] + 1; level < 160; ++level)
            s << "level " << w << " " << level << "\nscreen GamePlay\nwait 0.3\ndrag-solution\nwait 0.2\ndump\n";
}

// The progress in the last whole dump line the game printed before it died.
Progress lastReported(const std::string& dumps, const Progress& otherwise) {
    Progress p = otherwise;
    size_t end = dumps.rfind('\n');
    if (end == std::string::npos) return p;
    size_t begin = dumps.rfind('\n', end - 1);
    begin = begin == std::string::npos ? 0 : begin + 1;
    auto prefs = nlohmann::json::parse(dumps.substr(begin, end - begin))["prefs"];
    for (int w = 0; w < kWorlds; ++w) p[size_t(w)] = prefs.value(Pref::worldCompletedKey(w), -1);
    return p;
}

int killsWanted() {
    const char* n = std::getenv("TESSALINE_KILLS");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 30;
}

int levels(const Progress& p) {
    int n = 0;
    for (int v : p) n += v + 1;
    return n;
}

}  // namespace

TEST(KillCampaign, EveryKillLeavesAWholeStoreWithNoProgressLostOrGoneBack) {
    const int kills = killsWanted();
    const unsigned seed = unsigned(::testing::UnitTest::GetInstance()->random_seed()) + 1;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(5, 250);
    auto dir = std::make_unique<ScratchFolder>("kills");
    engine::Log::setEchoToStderr(false);
    Progress before{};
    before.fill(-1);
    int killedMidRun = 0, endedFirst = 0, folders = 1, levelsDone = 0;
    const auto started = std::chrono::steady_clock::now();

    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1) + " of " + std::to_string(kills) + ", seed " +
                     std::to_string(seed));
        writeScript(dir->file("play.txt"), before);
        pid_t game = startGame({{"--headless", "--script", dir->file("play.txt"), "--data-dir", dir->path()}},
                               dir->file("out.txt"), dir->file("err.txt"));
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(game, SIGKILL);
        GameRun run = finishGame(game);
        (run.signal == SIGKILL ? killedMidRun : endedFirst)++;
        ASSERT_TRUE(run.signal == SIGKILL || run.exitCode == 0) << readBytes(dir->file("err.txt"));

        std::unique_ptr<engine::SettingsStore> store;
        ASSERT_NO_THROW(store = engine::openSqliteSettings(dir->file("prefs.sqlite"))) << "the store is not whole";
        Progress after = storedProgress(*store);
        store.reset();
        Progress reported = lastReported(readBytes(dir->file("out.txt")), before);
        for (int w = 0; w < kWorlds; ++w) {
            EXPECT_GE(after[size_t(w)], before[size_t(w)]) << "world " << w << " went back";
            EXPECT_GE(after[size_t(w)], reported[size_t(w)]) << "world " << w << " lost reported progress";
        }
        before = after;
        if (levels(after) == kWorlds * 160) {  // all done: a fresh folder
            levelsDone += levels(after);
            dir = std::make_unique<ScratchFolder>("kills");
            before.fill(-1);
            ++folders;
        }
    }
    levelsDone += levels(before);
    engine::Log::setEchoToStderr(true);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("kill campaign: %d kills (%d mid-run, %d runs ended first), %d levels completed in %d folders, "
                "%.1f s, seed %u\n",
                kills, killedMidRun, endedFirst, levelsDone, folders, seconds, seed);
}

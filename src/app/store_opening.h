#pragma once
#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/settings.h"
#include "engine/text/log_text.h"

// Opening the settings store at start, with what the player is told when it
// cannot be used. A damaged store is never written: headless runs say so and
// end; in the window `ask` puts the choice to the player, and only a move
// aside (never a deletion) lets a fresh store start. Header-only so the
// executable stays one translation unit and tests can drive the choice.
enum class DamagedStoreChoice { MoveAside, Quit, CannotAsk };
using AskAboutStore = std::function<DamagedStoreChoice(const std::string& message, bool offerMoveAside)>;

// The store, or null after one line on `err` (the run then ends with code 1).
// `ask` is empty for headless runs. With `offerMoveAsideAlways` (where the
// player cannot reach the file to fix it) any store that cannot be used may
// be moved aside, not only a damaged one.
inline std::unique_ptr<engine::SettingsStore> openStoreOrExplain(const std::string& path, const AskAboutStore& ask,
                                                                 std::FILE* err, bool offerMoveAsideAlways = false) {
    try {
        return engine::openSqliteSettings(path);
    } catch (const engine::SettingsStoreError& e) {
        const bool damaged = e.kind == engine::SettingsStoreError::Kind::Damaged;
        const bool offer = damaged || offerMoveAsideAlways;
        std::string what = e.what();
        if (ask) {
            std::string sentence = what;
            sentence[0] = char(std::toupper(static_cast<unsigned char>(sentence[0])));
            if (ask(sentence + ".", offer) == DamagedStoreChoice::MoveAside && offer) {
                try {
                    std::string aside = engine::moveStoreAside(path);
                    std::fprintf(err, "tessaline: %s; moved it to %s and started afresh\n",
                                 engine::log_text::oneLine(what).c_str(), engine::log_text::oneLine(aside).c_str());
                    return engine::openSqliteSettings(path);
                } catch (const std::exception& again) {
                    std::fprintf(err, "tessaline: %s\n", engine::log_text::oneLine(again.what()).c_str());
                    return nullptr;
                }
            }
        }
        if (damaged)
            what += "; it was left as it is (to start afresh, move it aside, or start the game in its window, "
                    "which offers to)";
        // The store's path is outside text: escaped, the line stays one line.
        std::fprintf(err, "tessaline: %s\n", engine::log_text::oneLine(what).c_str());
        return nullptr;
    }
}

// The run-wide music object, made once per run by createRunWideObjects.
#include "engine/runtime.h"
#include "theme/audio/music_player_manager.h"

namespace {
engine::TemplateRegistration musicPlayer("MusicPlayer", [](engine::GameObject& root) {
    root.tag = "MusicPlayer";
    root.addComponent<engine::AudioSource>();
    root.addComponent<MusicPlayerManager>();
});
}  // namespace

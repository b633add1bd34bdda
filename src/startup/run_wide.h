#pragma once
namespace engine { class Runtime; }

// Creates the objects that live for the whole run (progress store, input
// manager, music, analytics), each from its template when the game has one.
// The splash screen calls this once per run.
void createRunWideObjects(engine::Runtime& runtime);

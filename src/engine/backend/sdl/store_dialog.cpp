// The window's word to the player when the settings store cannot be used at
// start: a dialog with the reason, and for a damaged store the offer to move
// it aside and start afresh. Moving and reopening are left to the caller.
#include <SDL.h>

#include "engine/backend/sdl/sdl_app.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::sdl {

StoreDialogChoice askAboutStore(const std::string& message, bool offerMoveAside) {
#ifdef __EMSCRIPTEN__
    // The page asks with the browser's own dialog and shows the outcome.
    int choice = EM_ASM_INT({ return Module.tessalineAskAboutStore(UTF8ToString($0), $1); }, message.c_str(),
                            offerMoveAside ? 1 : 0);
    return choice == 1 ? StoreDialogChoice::MoveAside : StoreDialogChoice::Quit;
#endif
    const SDL_MessageBoxButtonData quitOnly[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Quit"},
    };
    const SDL_MessageBoxButtonData withMove[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Quit"},
        {0, 1, "Move it aside and start afresh"},
    };
    std::string text = message;
    if (offerMoveAside)
        text += "\n\nThe file has not been changed. Starting afresh renames it (with the date and time) "
                "and begins with no progress; nothing is deleted.";
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_ERROR;
    box.title = "Tessaline cannot read its progress";
    box.message = text.c_str();
    box.buttons = offerMoveAside ? withMove : quitOnly;
    box.numbuttons = offerMoveAside ? 2 : 1;
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) return StoreDialogChoice::NoDialog;
    return pressed == 1 ? StoreDialogChoice::MoveAside : StoreDialogChoice::Quit;
}

}  // namespace engine::sdl

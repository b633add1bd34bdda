#pragma once
#include "engine/platform.h"

namespace engine::sdl {

// Desktop services: links open in the system browser, the clipboard is the
// system's. Requests are still recorded by the base class.
class SdlPlatform : public Platform {
public:
    bool openUrl(const std::string& url) override;
    void setClipboard(const std::string& text) override;
};

}  // namespace engine::sdl

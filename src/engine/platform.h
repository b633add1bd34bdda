#pragma once
#include <string>
#include <vector>

#include "engine/input.h"

namespace engine {

// Services of the host system. The default implementation records requests
// (tests read them); the SDL backend opens links and sets the clipboard.
class Platform {
public:
    virtual ~Platform() = default;
    PlatformKind kind = PlatformKind::TouchDevice;

    virtual bool openUrl(const std::string& url);
    virtual void setClipboard(const std::string& text);
    // Files: false when the file could not be written.
    virtual bool writeFile(const std::string& path, const std::string& data);
    virtual bool appendFile(const std::string& path, const std::string& data);

    std::vector<std::string> openedUrls;
    std::string clipboard;
};

}  // namespace engine

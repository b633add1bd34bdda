/*
 * Records link and clipboard requests in memory instead of acting on them, and writes or appends
 * files byte for byte.
 */
#include "engine/platform.h"

#include <fstream>

#include "engine/log.h"

namespace engine {

bool Platform::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

void Platform::setClipboard(const std::string& text) { clipboard = text; }

bool Platform::writeFile(const std::string& path, const std::string& data) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f << data;
    // Writes are buffered, so the flush comes before the stream is tested; an error that shows up
    // late still gives false.
    return bool(f.flush());
}

bool Platform::appendFile(const std::string& path, const std::string& data) {
    std::ofstream f(path, std::ios::binary | std::ios::app);
    if (!f) return false;
    f << data;
    return bool(f.flush());
}

}  // namespace engine

/*
 * Writes export files through the platform layer, turning a failed write into an exception that
 * names the path.
 */
#include "devtools/game/export_file.h"

#include <stdexcept>

#include "engine/runtime.h"
#include "motion/utility_class.h"
#include "startup/run_options.h"

namespace export_file {

// An empty export folder becomes ".", which also keeps back() valid. A slash is added only if
// absent, so "out" and "out/" both give "out/x.txt".
std::string pathOf(const std::string& fileName) {
    std::string dir = RunOptions::exportDir.empty() ? "." : RunOptions::exportDir;
    if (dir.back() != '/') dir += '/';
    return dir + fileName;
}

void replace(engine::Runtime& rt, const std::string& fileName, const std::string& data) {
    std::string path = pathOf(fileName);
    if (!rt.platform().writeFile(path, data)) throw std::runtime_error("Could not write " + path);
}

void append(engine::Runtime& rt, const std::string& fileName, const std::string& data) {
    std::string path = pathOf(fileName);
    if (!rt.platform().appendFile(path, data)) throw std::runtime_error("Could not write " + path);
}

}  // namespace export_file

void UtilityClass::writeToFile(const std::string& data) {
    export_file::append(engine::Runtime::current(), "SelectedLevelData.txt", data + "\n");
}

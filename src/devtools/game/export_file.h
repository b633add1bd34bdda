#pragma once
#include <string>

namespace engine { class Runtime; }

// Files of the developer export, in the run's export folder.
namespace export_file {

std::string pathOf(const std::string& fileName);
// Replaces the file's contents; throws std::runtime_error when the write fails.
void replace(engine::Runtime& rt, const std::string& fileName, const std::string& data);
void append(engine::Runtime& rt, const std::string& fileName, const std::string& data);

}  // namespace export_file

#pragma once
// Writes an image as a compressed PNG file through libpng: screenshots and
// the application icons. Drawing the pixels is left to the callers.
#include <cstdint>
#include <string>

namespace engine::sdl {

// Writes an 8-bit RGBA image (rows top first, 4 bytes a pixel, R G B A in
// memory) to `path`. False, with one log line naming the path and libpng's
// reason, when it cannot be written.
bool writePngFile(const std::string& path, int width, int height, const uint8_t* rgba);

}  // namespace engine::sdl

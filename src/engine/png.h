#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::png {

// Checksums used by the PNG container and its zlib stream.
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
uint32_t adler32(const uint8_t* data, size_t size, uint32_t adler = 1);

// Encodes an 8-bit RGBA image (rows top first, 4 bytes a pixel, R G B A in
// memory) as a PNG file image. Rows are unfiltered and the zlib stream uses
// stored blocks: no compression, but simple, exact and fast to write.
std::string encodeRgba(int width, int height, const uint8_t* rgba);

// encodeRgba written to a file; false when the file cannot be written.
bool writeRgba(const std::string& path, int width, int height, const uint8_t* rgba);

}  // namespace engine::png

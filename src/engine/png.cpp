/*
 * Builds a PNG image in memory: signature, header chunk, one data chunk and an end chunk. The
 * pixel rows are joined into one buffer, wrapped as a zlib stream with its own Adler-32, and
 * framed by putChunk, which adds a length and a CRC-32 to each chunk.
 */
#include "engine/png.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace engine::png {
namespace {

const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            // One step per bit, lowest bit first. For n = 128, seven shifts bring c to 1 and the
            // eighth step gives 0xEDB88320.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Appends the highest byte first, as PNG and zlib need: 258 becomes 00 00 01 02.
void putU32(std::string& out, uint32_t v) {
    out.push_back(char(v >> 24));
    out.push_back(char(v >> 16));
    out.push_back(char(v >> 8));
    out.push_back(char(v));
}

// The length counts the data alone, while the checksum covers the type and the data. An empty
// chunk therefore still has a checksum, taken over its four type letters.
void putChunk(std::string& out, const char type[4], const std::string& data) {
    putU32(out, uint32_t(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    putU32(out, crc32(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
}

// zlib stream of stored (uncompressed) deflate blocks, at most 65535 bytes each.
std::string zlibStored(const std::string& raw) {
    std::string z;
    z.push_back(char(0x78));
    z.push_back(char(0x01));
    size_t pos = 0;
    // The body runs at least once, so empty input still gets its final block. 70000 bytes become a
    // block of 65535 and a last one of 4465.
    do {
        size_t len = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + len == raw.size();
        z.push_back(char(last ? 1 : 0));
        z.push_back(char(len & 0xff));
        z.push_back(char(len >> 8));
        // The length is repeated with its bits inverted: 5 is stored as 05 00 and then FA FF.
        z.push_back(char(~len & 0xff));
        z.push_back(char((~len >> 8) & 0xff));
        z.append(raw, pos, len);
        pos += len;
    } while (pos < raw.size());
    putU32(z, adler32(reinterpret_cast<const uint8_t*>(raw.data()), raw.size()));
    return z;
}

}  // namespace

// The inversion on entry undoes the one on exit, so a previous result can be passed as crc to
// carry on over more data.
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc) {
    const auto& t = crcTable();
    uint32_t c = crc ^ 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = t[(c ^ data[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t adler32(const uint8_t* data, size_t size, uint32_t adler) {
    uint32_t a = adler & 0xffff, b = adler >> 16;
    constexpr uint32_t kMod = 65521;
    // Reducing once per run instead of once per byte gives the same sums. Empty input returns
    // adler unchanged when both halves are below 65521.
    while (size > 0) {
        // 5552 is the largest run before b can overflow 32 bits.
        size_t run = std::min<size_t>(size, 5552);
        size -= run;
        for (size_t i = 0; i < run; ++i) {
            a += *data++;
            b += a;
        }
        a %= kMod;
        b %= kMod;
    }
    return (b << 16) | a;
}

std::string encodeRgba(int width, int height, const uint8_t* rgba) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    putU32(ihdr, uint32_t(width));
    putU32(ihdr, uint32_t(height));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter method, no interlace
    putChunk(out, "IHDR", ihdr);

    const size_t stride = size_t(width) * 4;
    std::string raw;
    // Each row takes one extra byte for its filter type: a 2 x 3 image needs (8 + 1) * 3 = 27
    // bytes.
    raw.reserve((stride + 1) * size_t(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');  // filter type none
        raw.append(reinterpret_cast<const char*>(rgba + stride * size_t(y)), stride);
    }
    putChunk(out, "IDAT", zlibStored(raw));
    putChunk(out, "IEND", {});
    return out;
}

bool writeRgba(const std::string& path, int width, int height, const uint8_t* rgba) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    const std::string data = encodeRgba(width, height, rgba);
    f.write(data.data(), std::streamsize(data.size()));
    return bool(f.flush());
}

}  // namespace engine::png

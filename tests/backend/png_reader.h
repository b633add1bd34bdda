/*
 * Decoding runs in two stages: the chunk loop joins the IDAT bodies into one zlib stream, then the
 * block loop unpacks that stream into rows, whose pixels end up in rgba. The first broken rule
 * stops the work with its name in error and ok still false, so callers test ok before they read
 * pixels.
 */
#pragma once
// Reads back the PNG files our encoder writes (8-bit RGBA, filter 0, stored
// deflate blocks), checking every chunk CRC and the zlib checksum on the way.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/png.h"

struct DecodedPng {
    bool ok = false;
    std::string error;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // Coordinates are not checked, so they must lie inside a decoded picture. At width 3, pixel
    // (1, 1) starts at byte (1 * 3 + 1) * 4 = 16.
    uint32_t pixel(int x, int y) const {  // 0xRRGGBBAA, y from the top
        const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
};

inline uint32_t readU32(const std::string& s, size_t at) {
    return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) | (uint32_t(uint8_t(s[at + 2])) << 8) |
           uint8_t(s[at + 3]);
}

inline DecodedPng decodePng(const std::string& file) {
    DecodedPng out;
    auto fail = [&](const std::string& why) {
        out.error = why;
        return out;
    };
    if (file.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) return fail("signature");
    std::string idat;
    bool sawEnd = false;
    for (size_t at = 8; at + 12 <= file.size() && !sawEnd;) {
        uint32_t len = readU32(file, at);
        // The 12 extra bytes are length, type and CRC, four each; len counts the body alone.
        if (at + 12 + len > file.size()) return fail("truncated chunk");
        std::string type = file.substr(at + 4, 4);
        const auto* body = reinterpret_cast<const uint8_t*>(file.data() + at + 4);
        // The CRC covers type and body but not the length, hence the start at the type and len + 4
        // bytes.
        if (engine::png::crc32(body, len + 4) != readU32(file, at + 8 + len)) return fail("crc of " + type);
        if (type == "IHDR") {
            out.width = int(readU32(file, at + 8));
            out.height = int(readU32(file, at + 12));
            // The explicit length keeps the zero bytes, at which a plain literal would end.
            if (file.substr(at + 16, 5) != std::string("\x08\x06\x00\x00\x00", 5)) return fail("IHDR format");
        } else if (type == "IDAT") {
            idat += file.substr(at + 8, len);
        } else if (type == "IEND") {
            sawEnd = true;
        }
        at += 12 + len;
    }
    if (!sawEnd) return fail("no IEND");
    // The two header bytes, read big-endian, must divide by 31: 0x78 0x01 gives 30721 = 31 * 991.
    if (idat.size() < 6 || (uint8_t(idat[0]) * 256 + uint8_t(idat[1])) % 31 != 0) return fail("zlib header");
    std::string raw;
    size_t at = 2;
    for (bool last = false; !last;) {
        if (at + 5 > idat.size()) return fail("deflate truncated");
        uint8_t head = uint8_t(idat[at]);
        if ((head >> 1) != 0) return fail("not a stored block");
        last = head & 1;
        uint16_t len = uint16_t(uint8_t(idat[at + 1]) | (uint8_t(idat[at + 2]) << 8));
        uint16_t nlen = uint16_t(uint8_t(idat[at + 3]) | (uint8_t(idat[at + 4]) << 8));
        // The complement is computed as int, so without the cast its high bits would make every
        // comparison fail.
        if (uint16_t(~len) != nlen) return fail("stored length check");
        raw += idat.substr(at + 5, len);
        at += 5 + len;
    }
    if (engine::png::adler32(reinterpret_cast<const uint8_t*>(raw.data()), raw.size()) != readU32(idat, at))
        return fail("adler32");
    const size_t stride = size_t(out.width) * 4;
    // One filter byte precedes each row: 3 x 2 needs (12 + 1) * 2 = 26 bytes.
    if (raw.size() != (stride + 1) * size_t(out.height)) return fail("pixel data size");
    for (int y = 0; y < out.height; ++y) {
        if (raw[(stride + 1) * size_t(y)] != 0) return fail("row filter");
        const char* row = raw.data() + (stride + 1) * size_t(y) + 1;
        out.rgba.insert(out.rgba.end(), row, row + stride);
    }
    out.ok = true;
    return out;
}

inline DecodedPng readPngFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return decodePng(ss.str());
}

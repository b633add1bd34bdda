/*
 * Checks the encoder by decoding its output and comparing pixels, and the checksums against fixed
 * values and a plain recomputation. The reader calls the engine's own crc32 and adler32, so a
 * mistake in them could cancel out in the round trip; the checksum test pins them separately.
 */
#include <gtest/gtest.h>

#include "backend/png_reader.h"
#include "engine/png.h"

namespace {

TEST(Png, ChecksumsMatchTheirReferenceValues) {
    const std::string digits = "123456789";
    const auto* d = reinterpret_cast<const uint8_t*>(digits.data());
    EXPECT_EQ(engine::png::crc32(d, digits.size()), 0xCBF43926u);
    // Computing in two pieces continues the same checksum.
    EXPECT_EQ(engine::png::crc32(d + 4, 5, engine::png::crc32(d, 4)), 0xCBF43926u);
    const std::string wiki = "Wikipedia";
    EXPECT_EQ(engine::png::adler32(reinterpret_cast<const uint8_t*>(wiki.data()), wiki.size()), 0x11E60398u);
    // Long runs of 0xff exercise the modulo folding of both sums.
    std::vector<uint8_t> ff(100000, 0xff);
    uint32_t a = 1, b = 0;
    for (uint8_t v : ff) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(engine::png::adler32(ff.data(), ff.size()), (b << 16) | a);
}

TEST(Png, ImagesRoundTripIncludingOnesSpanningSeveralStoredBlocks) {
    struct Case {
        int w, h;
    };
    // With its filter byte a row of the largest case takes 801 bytes, so 120 rows make 96120,
    // above the 65535 a stored block can hold.
    for (Case c : {Case{1, 1}, Case{3, 2}, Case{200, 120}}) {  // 200x120 needs two 64 KiB blocks
        std::vector<uint8_t> rgba(size_t(c.w) * c.h * 4);
        // The i / 5 term keeps the pattern from repeating every 256 bytes, so shifted data shows
        // up.
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = uint8_t(i * 7 + i / 5);
        DecodedPng png = decodePng(engine::png::encodeRgba(c.w, c.h, rgba.data()));
        ASSERT_TRUE(png.ok) << c.w << "x" << c.h << ": " << png.error;
        EXPECT_EQ(png.width, c.w);
        EXPECT_EQ(png.height, c.h);
        EXPECT_EQ(png.rgba, rgba);
    }
}

TEST(Png, WritingToAnUnwritablePathFails) {
    uint8_t px[4] = {1, 2, 3, 4};
    EXPECT_FALSE(engine::png::writeRgba("/nonexistent-dir/x.png", 1, 1, px));
}

}  // namespace

/*
 * Checks the game's PNG writer by reading its files back through libpng, an independent decoder,
 * and comparing every byte. Further tests bound the file size of a plain picture and look for the
 * logged reason when the path cannot be opened. Files go to the system's temporary folder and are
 * removed before the checks on their contents, so a failed check there leaves nothing behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "backend/png_reader.h"
#include "engine/backend/sdl/png_file.h"
#include "engine/log.h"

namespace {

// The process id keeps test processes running side by side from sharing a file.
std::string tempPng(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("tessaline-png-" + name + "-" + std::to_string(::getpid()) + ".png"))
        .string();
}

TEST(PngFile, ImagesRoundTripExactly) {
    struct Case {
        int w, h;
    };
    for (Case c : {Case{1, 1}, Case{3, 2}, Case{200, 120}}) {
        std::vector<uint8_t> rgba(size_t(c.w) * c.h * 4);
        // Wraps at 256 and starts 0, 7, 14, 21, 28, 36; alpha varies too, so a changed alpha would
        // show.
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = uint8_t(i * 7 + i / 5);
        const std::string path = tempPng(std::to_string(c.w));
        ASSERT_TRUE(engine::sdl::writePngFile(path, c.w, c.h, rgba.data()));
        DecodedPng png = readPngFile(path);
        std::filesystem::remove(path);
        ASSERT_TRUE(png.ok) << c.w << "x" << c.h << ": " << png.error;
        EXPECT_EQ(png.width, c.w);
        EXPECT_EQ(png.height, c.h);
        EXPECT_EQ(png.rgba, rgba);
    }
}

TEST(PngFile, AFlatImageIsCompressed) {
    // 540 x 960 of one colour with a band: raw RGBA would be over 2 MB.
    const int w = 540, h = 960;
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
            const bool band = y > 400 && y < 500;
            p[0] = band ? 233 : 20, p[1] = band ? 76 : 30, p[2] = band ? 111 : 40, p[3] = 255;
        }
    const std::string path = tempPng("flat");
    ASSERT_TRUE(engine::sdl::writePngFile(path, w, h, rgba.data()));
    const auto size = std::filesystem::file_size(path);
    std::filesystem::remove(path);
    // 540 * 960 * 4 is 2,073,600 bytes, so the file must stay under 41,472.
    EXPECT_LT(size, rgba.size() / 50);
}

TEST(PngFile, AnUnwritablePathFailsWithTheReasonInTheLog) {
    engine::LogCapture log;
    uint8_t px[4] = {1, 2, 3, 4};
    EXPECT_FALSE(engine::sdl::writePngFile("/nonexistent-dir/x.png", 1, 1, px));
    // Stops after the colon because the reason's wording is left open.
    EXPECT_TRUE(log.containsSubstring("PNG: cannot write /nonexistent-dir/x.png: "));
}

}  // namespace

// libpng's simplified writer: it picks the row filters and deflates the
// rows at zlib's default level, so a flat screen shot stays small.
#include "engine/backend/sdl/png_file.h"

#include "engine/log.h"

#ifndef TESSALINE_WITHOUT_PNG
#include <png.h>
#endif

namespace engine::sdl {

#ifndef TESSALINE_WITHOUT_PNG
bool writePngFile(const std::string& path, int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) {
        Log::error("PNG: nothing to write to " + path);
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    const int written = png_image_write_to_file(&image, path.c_str(), 0, rgba, 0, nullptr);
    if (!written) {
        // libpng names the failure (an unopenable file, a write error) in the image's message.
        Log::error("PNG: cannot write " + path + ": " + image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}
#else
// The browser build carries no PNG library: the page never writes a file.
bool writePngFile(const std::string& path, int, int, const uint8_t*) {
    Log::error("PNG: this build writes no PNG files (" + path + ")");
    return false;
}
#endif

}  // namespace engine::sdl

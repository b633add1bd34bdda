// libpng's simplified writer: it picks the row filters and deflates the
// rows at zlib's default level, so a flat screen shot stays small. The
// browser build encodes the same way and, under Node, hands the bytes to
// Node's file system.
#include "engine/backend/sdl/png_file.h"

#include "engine/log.h"

#include <png.h>

#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// A page writes no files. Run under Node (the build making the web app's
// icons with --write-icon), the encoded bytes go straight to the host's
// disk: 1 when written, 0 in a page or on an error.
EM_JS(int, tessaline_node_write_file, (const char* path, const uint8_t* bytes, int size), {
    if (typeof process !== 'object' || typeof require !== 'function') return 0;
    try {
        require('fs').writeFileSync(UTF8ToString(path), HEAPU8.subarray(bytes, bytes + size));
        return 1;
    } catch (e) {
        return 0;
    }
});
#endif

namespace engine::sdl {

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
#ifdef __EMSCRIPTEN__
    png_alloc_size_t size = 0;
    std::vector<uint8_t> bytes;
    if (png_image_write_get_memory_size(image, size, 0, rgba, 0, nullptr)) {
        bytes.resize(size);
        if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba, 0, nullptr)) bytes.clear();
    }
    if (bytes.empty()) {
        Log::error("PNG: cannot encode " + path + ": " + image.message);
        png_image_free(&image);
        return false;
    }
    if (!tessaline_node_write_file(path.c_str(), bytes.data(), int(size))) {
        Log::error("PNG: this build writes no files here (" + path + ")");
        return false;
    }
    return true;
#else
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba, 0, nullptr)) {
        // libpng names the failure (an unopenable file, a write error) in the image's message.
        Log::error("PNG: cannot write " + path + ": " + image.message);
        png_image_free(&image);
        return false;
    }
    return true;
#endif
}

}  // namespace engine::sdl

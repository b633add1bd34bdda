// libpng's simplified writer: it picks the row filters and deflates the
// rows at zlib's default level, so a flat screen shot stays small. The
// browser build, run under Node to make its icons, writes with Node's zlib.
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
#elif defined(__EMSCRIPTEN__)
}  // namespace engine::sdl

#include <emscripten.h>

// The browser build carries no PNG library, and a page writes no files. Run
// under Node (the build making the web app's icons with --write-icon), the
// rows are deflated by Node's zlib and the file goes straight to the host's
// disk: 1 when written, 0 in a page or on an error.
EM_JS(int, tessaline_node_png, (const char* path, int width, int height, const uint8_t* rgba), {
    if (typeof process !== 'object' || typeof require !== 'function') return 0;
    try {
        var zlib = require('zlib'), fs = require('fs');
        var rows = Buffer.alloc((width * 4 + 1) * height);
        for (var y = 0; y < height; y++)
            rows.set(HEAPU8.subarray(rgba + y * width * 4, rgba + (y + 1) * width * 4), y * (width * 4 + 1) + 1);
        var table = [];
        for (var n = 0; n < 256; n++) {
            var c = n;
            for (var k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
            table[n] = c >>> 0;
        }
        var chunk = function (type, data) {
            var head = Buffer.alloc(8), tail = Buffer.alloc(4);
            head.writeUInt32BE(data.length, 0);
            head.write(type, 4, 'ascii');
            var crc = 0xffffffff, bytes = Buffer.concat([head.subarray(4), data]);
            for (var i = 0; i < bytes.length; i++) crc = table[(crc ^ bytes[i]) & 255] ^ (crc >>> 8);
            tail.writeUInt32BE((crc ^ 0xffffffff) >>> 0, 0);
            return Buffer.concat([head, data, tail]);
        };
        var header = Buffer.alloc(13);
        header.writeUInt32BE(width, 0);
        header.writeUInt32BE(height, 4);
        header.set([8, 6, 0, 0, 0], 8);  // 8 bits, RGBA, deflate, no filter method choice, no interlace
        fs.writeFileSync(UTF8ToString(path), Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
                                                            chunk('IDAT', zlib.deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]));
        return 1;
    } catch (e) {
        return 0;
    }
});

namespace engine::sdl {

bool writePngFile(const std::string& path, int width, int height, const uint8_t* rgba) {
    if (width > 0 && height > 0 && rgba && tessaline_node_png(path.c_str(), width, height, rgba)) return true;
    Log::error("PNG: this build writes no PNG files here (" + path + ")");
    return false;
}
#else
// A build without the PNG library writes no files.
bool writePngFile(const std::string& path, int, int, const uint8_t*) {
    Log::error("PNG: this build writes no PNG files (" + path + ")");
    return false;
}
#endif

}  // namespace engine::sdl

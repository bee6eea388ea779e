/*
 * Encodes the pixels as PNG through a callback that passes each piece of output to a file stream.
 */
#include "backend/Picture.h"

#include <stb/stb_image_write.h>

#include <fstream>

#include "platform/core/Error.h"

namespace engine {

void Picture::SavePng(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = stbi_write_png_to_func(write, &file, width, height, sizeof(Color32), pixels.data(), 0);
    // A file that failed to open is caught here too, and flushing brings out late write errors
    // before the destructor would swallow them.
    if (!encoded || !file.flush()) throw Error("cannot write " + path);
}

}  // namespace engine

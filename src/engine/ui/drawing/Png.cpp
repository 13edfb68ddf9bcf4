/*
 * Tests a picture by decoding all of it with libpng and throwing the pixels away.
 */
#include "engine/ui/drawing/Png.h"

#include <memory>
#include <vector>

#include <png.h>

namespace engine {

bool Png::Decodes(std::string_view bytes, unsigned longestSide) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    // The header alone gives the sides, so an oversized picture is turned down before memory is
    // set aside for its pixels.
    if (image.width > longestSide || image.height > longestSide) return false;
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
}

}  // namespace engine

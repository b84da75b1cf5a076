// PNG files: decoding pictures for load_image and writing pages out for inspection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/palette.h"

namespace platform {

// A decoded picture: 4 bytes a pixel, red, green, blue and alpha, row by row.
struct RgbaPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// False when the file is missing or is no picture that can be decoded.
bool decode_png(const std::string& path, RgbaPicture& out);

// Writes width by height colour indices through `palette` as a PNG file; false on failure.
bool write_png(const std::string& path, int width, int height, const uint8_t* indices,
               const Palette& palette);
// Writes a picture of red, green, blue and alpha bytes, transparency kept.
bool write_png(const std::string& path, const RgbaPicture& picture);

}  // namespace platform

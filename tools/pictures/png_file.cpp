// Writing pictures as PNG files: 8-bit, not interlaced, no transparency.
#include "png_file.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace tools {
namespace {

// Most significant byte first, the order PNG requires: 641 goes out as 00 00 02 81.
void put32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char(v >> shift));
}

// The length counts the data alone, but the checksum covers type and data together, hence the
// joined body.
void chunk(std::string& out, std::string_view type, std::string_view data) {
  put32(out, uint32_t(data.size()));
  std::string body(type);
  body.append(data);
  out.append(body);
  put32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

// rows: the picture's bytes, `stride` per row; each row goes out unfiltered.
void write(const std::string& path, int width, int height, int color_type, size_t stride,
           const uint8_t* rows, std::string_view palette) {
  std::string raw;
  raw.reserve((stride + 1) * height);
  for (int y = 0; y < height; ++y) {
    // The filter byte, 0 for none, that PNG wants before each row: a 641-pixel indexed row becomes
    // 642 bytes.
    raw.push_back(0);
    raw.append(reinterpret_cast<const char*>(rows + stride * y), stride);
  }
  uLongf packed_size = compressBound(raw.size());
  std::string packed(packed_size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
                reinterpret_cast<const Bytef*>(raw.data()), raw.size(), 9) != Z_OK)
    throw std::runtime_error("cannot compress " + path);
  // compress2 has replaced the worst-case size with the real one; without the cut, leftover zeros
  // would end up in IDAT.
  packed.resize(packed_size);

  std::string header;
  put32(header, uint32_t(width));
  put32(header, uint32_t(height));
  header += {8, char(color_type), 0, 0, 0};  // depth 8, deflate, no filter choice, no interlace

  std::string file("\x89PNG\r\n\x1a\n", 8);
  chunk(file, "IHDR", header);
  // The palette has to come before the image data, and IEND last.
  if (!palette.empty()) chunk(file, "PLTE", palette);
  chunk(file, "IDAT", packed);
  chunk(file, "IEND", "");

  std::ofstream out(path, std::ios::binary);
  out.write(file.data(), std::streamsize(file.size()));
  // Flushing here brings out a failed open or write while it can still be reported; the destructor
  // would swallow it.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace

// Colour type 2, plain RGB. The cast needs pixels of exactly three bytes with no padding.
void write_png(const std::string& path, const RgbPicture& picture) {
  write(path, picture.width, picture.height, 2, size_t(picture.width) * 3,
        reinterpret_cast<const uint8_t*>(picture.pixels.data()), "");
}

// Colour type 3: one byte per pixel, an index into the palette, whose entries go out as three
// bytes each.
void write_png(const std::string& path, const IndexedPicture& picture) {
  const std::string_view palette(reinterpret_cast<const char*>(picture.palette.data()),
                                 picture.palette.size() * 3);
  write(path, picture.width, picture.height, 3, size_t(picture.width), picture.pixels.data(),
        palette);
}

}  // namespace tools

// Writing pictures as PNG files, for the tools that make the game's pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

using Rgb = std::array<uint8_t, 3>;

// An opaque true-colour picture.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // rows top to bottom

  RgbPicture(int w, int h, Rgb fill) : width(w), height(h), pixels(size_t(w) * h, fill) {}
  Rgb& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  // Drawing off the edges is cut off.
  void set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < width && y < height) at(x, y) = c;
  }
};

// An opaque picture of palette indices with the palette it is drawn in.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // rows top to bottom
  std::array<Rgb, 256> palette{};
};

// Throws std::runtime_error when the file cannot be written.
void write_png(const std::string& path, const RgbPicture& picture);
void write_png(const std::string& path, const IndexedPicture& picture);

}  // namespace tools

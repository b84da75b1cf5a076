// PNG files through SDL2_image: decoding pictures and writing pages out for inspection.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/png.h"

namespace platform {

// Gives false where the file cannot be loaded or converted, with `out` left as it was; on success
// its size and pixels are replaced.
bool decode_png(const std::string& path, RgbaPicture& out) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return false;
  // Whatever the file's own format, the pixels become four bytes each, in memory order red, green,
  // blue, alpha.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  // Row by row, since a surface's pitch may be wider than its pixels, while `out` is packed with
  // no gaps.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(
        out.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
        static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

// `indices` must hold width * height bytes, one palette index per pixel, rows packed from the top.
bool write_png(const std::string& path, int width, int height, const uint8_t* indices,
               const Palette& palette) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
  if (surface == nullptr) return false;
  SDL_Color colours[256];
  // Entries hold red in bits 16 to 23, then green, then blue: 0xAA5500 gives 170, 85, 0. The casts
  // drop any higher bits.
  for (int i = 0; i < 256; ++i)
    colours[i] = {static_cast<Uint8>(palette[i] >> 16), static_cast<Uint8>(palette[i] >> 8),
                  static_cast<Uint8>(palette[i]), 255};
  SDL_SetPaletteColors(surface->format->palette, colours, 0, 256);
  SDL_LockSurface(surface);
  for (int y = 0; y < height; ++y)
    std::memcpy(
        static_cast<uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
        indices + static_cast<std::size_t>(y) * width, width);
  SDL_UnlockSurface(surface);
  // The result is kept so that the surface is freed whether or not the save worked.
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

bool write_png(const std::string& path, const RgbaPicture& picture) {
  // The same byte order as decode_png fills in, so rows are copied unconverted, alpha included.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return false;
  SDL_LockSurface(surface);
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(
        static_cast<uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
        picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4,
        static_cast<std::size_t>(picture.width) * 4);
  SDL_UnlockSurface(surface);
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace platform

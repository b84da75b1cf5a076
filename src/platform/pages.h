// Images and the screen's pages: which page is drawn on, which is shown, and page copies.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/palette.h"

namespace platform {

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;

// What a new drawing page takes over from the page drawn on before it.
struct GraphicsState {
  // The viewport: the clipping rectangle, corners included, in page pixels.
  int clip_left = 0, clip_top = 0, clip_right = 0, clip_bottom = 0;
  bool viewport_set = false;     // a viewport other than the whole page is in force
  bool viewport_origin = false;  // coordinates count from the viewport's corner
  // The world window, mapped onto the viewport with its first corner at the top left.
  bool world = false;
  float world_left = 0, world_top = 0, world_right = 0, world_bottom = 0;
  float scale_x = 1, scale_y = 1, offset_x = 0, offset_y = 0;  // page = world * scale + offset
  // The graphics cursor, in the coordinates the caller draws in.
  double cursor_x = 0, cursor_y = 0;
  // Graphics macro: pixels per unit and the turning angle in degrees.
  Real macro_scale = 1, macro_angle = 0;

  bool operator==(const GraphicsState&) const = default;
};

// An 8-bit indexed drawing surface: a screen page or an off-screen image.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  std::shared_ptr<Palette> palette;
  int foreground = 15, background = 0;
  int pen = 15;  // the colour graphics macros draw in
  int text_row = 1, text_column = 1;
  bool break_pending = false;  // a print ended in column 80 and held its line break back
  int window_top = 1, window_bottom = 29;
  GraphicsState g;
  int transparent = -1;  // a loaded picture's colour for fully transparent pixels, or -1
  // The picture serial of the last change to its pixels: while it stays, so do they.
  uint64_t drawn = 0;

  int text_rows() const { return height / kCellHeight; }
  int text_columns() const { return width / kCellWidth; }
  uint8_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

// --- Pages of the screen. Numbers from the game are rounded; handles are negative.

// Chooses the drawing and the visible page of the current screen; a choice that changes
// neither does nothing.
void select_pages(Real drawing, Real visible);
// Makes `screen` (an image handle) the screen, then chooses its drawing and visible page.
void select_pages(int32_t screen, Real drawing, Real visible);
// The same for page numbers already whole: the page routines' switches, the cheap way.
void select_pages(int32_t screen, int drawing, int visible);
// Makes `screen` the screen alone: its page 0 becomes the drawing and the visible page.
void select_pages(int32_t screen);
// Copies every pixel of page `from` onto page `to` of the screen, nothing else.
void copy_page(Real from, Real to);
// The picture serial of the last change to the pixels of page `n` of the current screen: a
// page that shows the same serial later was not drawn on, copied onto or replaced meanwhile.
uint64_t page_drawn_serial(int n);

// --- Off-screen images.

// The widest and tallest image there can be.
inline constexpr int kLargestImageSide = 16384;
// A new image of width by height in `mode` 256 (one byte a pixel); its handle, below -1.
int32_t create_image(Real width, Real height, Real mode);
// Drawing that names no target goes to this image (a negative handle) or screen page.
void set_draw_target(int32_t target);
// Releases one image. When it is the screen, the start-up screen becomes the screen again; when
// drawing went to it, drawing goes to the screen's drawing page. -1, the start-up screen and the
// handle a failed load gives, names nothing to release; any other handle that is no image
// raises error 258.
void free_image(int32_t handle);
// Releases every image but the start-up screen, which becomes the screen again.
void free_all_images();

// --- For the runtime's own modules.

// The surface drawing goes to (kept where every drawing call reaches it at once), and the
// one the window shows.
inline Image* g_drawing_image = nullptr;
inline Image& drawing_image() {
  return *g_drawing_image;
}
Image& visible_image();
// The page select_pages last made the drawing page, which read_pixel reads whatever
// set_draw_target has chosen since.
inline Image* g_selected_page = nullptr;
inline Image& selected_drawing_page() {
  return *g_selected_page;
}
// The image of a handle, or nullptr (error 258 is the caller's to raise).
Image* find_image(int32_t handle);
// Page `n` of the current screen, made blank on first use.
Image& screen_page(int n);
// The handle of the current screen image.
int32_t current_screen();
// The drawing page and visible page numbers of the current screen.
int drawing_page_number();
int visible_page_number();

// Something on a page or a palette changed: the next frame is worth publishing.
inline uint64_t g_picture_serial = 1;
inline void note_picture_change() {
  ++g_picture_serial;
}
// The pixels of `image` changed.
inline void note_picture_change(Image& image) {
  image.drawn = ++g_picture_serial;
}

// The visible page or its picture changed since the last frame was taken from it.
bool visible_picture_changed();

// The start of every drawing operation: the boundary, then false while an error is pending.
inline bool begin_page_operation() {
  if (g_pending.load(std::memory_order_acquire) != 0) [[unlikely]] {
    if (pending_error_code() != 0) return false;
    handle_pending_events_slow();
    if (pending_error_code() != 0) return false;
  }
  return true;
}

// Puts the screen and every image back to the start: one blank page 0 in the start palette.
void reset_pages();

}  // namespace platform

// Images and the screen's pages: which page is drawn on, which is shown, and page copies.
#include "platform/pages.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "platform/presentation.h"

namespace platform {

namespace {

// An image handle names a picture; while it is the screen its picture is page 0 and its
// further pages live here with it, so they keep their pictures while another image is shown.
struct ImageRecord {
  std::unique_ptr<Image> picture;
  std::map<int, std::unique_ptr<Image>> pages;  // 1 and up
};

// The window shows this blank image until the game selects a screen of its own.
constexpr int32_t kStartScreen = -1;

struct Store {
  std::map<int32_t, ImageRecord> images;
  int32_t next_handle = -2;
  int32_t screen = kStartScreen;
  int drawing_page = 0, visible_page = 0;
  Image* visible = nullptr;  // what the window shows
  uint64_t published_serial = 0;
  const Image* published_image = nullptr;
  // The current screen's first pages, so that a page switch looks nothing up: the probes of
  // the ground colour switch pages twice each, tens of thousands of times a move.
  std::array<Image*, 8> page_cache{};
};

Store& store() {
  static Store s;
  return s;
}

// A fresh image's settings: colours 15 on 0, text window rows 1 to 29, the whole image as
// viewport in page coordinates, no world window, the cursor at the centre, macro scale 1.
std::unique_ptr<Image> make_image(int width, int height, std::shared_ptr<Palette> palette) {
  auto image = std::make_unique<Image>();
  image->width = width;
  image->height = height;
  image->pixels.assign(static_cast<std::size_t>(width) * height, 0);
  image->palette = std::move(palette);
  note_picture_change(*image);
  image->g.clip_right = width - 1;
  image->g.clip_bottom = height - 1;
  image->g.cursor_x = width / 2;
  image->g.cursor_y = height / 2;
  return image;
}

int32_t add_image(int width, int height) {
  Store& s = store();
  const int32_t handle = s.next_handle--;
  s.images[handle].picture =
      make_image(width, height, std::make_shared<Palette>(standard_palette()));
  return handle;
}

// The reset of a page switch on the page drawn on after it.
void reset_after_switch(Image& page) {
  page.foreground = 15;
  page.background = 0;
  page.pen = 15;
  page.window_top = 1;
  page.window_bottom = std::min(29, page.text_rows());
  if (page.text_row > page.text_rows()) page.text_row = 1;
}

bool page_in_range(int64_t n, int& out) {
  if (n < 0 || n > 1 << 20) {
    raise_error(5);
    return false;
  }
  out = static_cast<int>(n);
  return true;
}

bool page_number(Real value, int& out) {
  return page_in_range(to_integer(value), out);
}

void make_screen(int32_t handle) {
  Store& s = store();
  Image& page0 = *s.images[handle].picture;
  s.screen = handle;
  s.page_cache.fill(nullptr);
  page0.g.macro_scale = 1;
  page0.g.macro_angle = 0;
  s.drawing_page = s.visible_page = 0;
  g_drawing_image = g_selected_page = s.visible = &page0;
  note_picture_change();
}

}  // namespace

Image& screen_page(int n) {
  Store& s = store();
  const bool cached = n >= 0 && n < static_cast<int>(s.page_cache.size());
  if (cached && s.page_cache[n] != nullptr) return *s.page_cache[n];
  ImageRecord& record = s.images[s.screen];
  Image* found = record.picture.get();
  if (n != 0) {
    auto& page = record.pages[n];
    if (!page) {
      const Image& page0 = *record.picture;
      page = make_image(page0.width, page0.height, page0.palette);
    }
    found = page.get();
  }
  if (cached) s.page_cache[n] = found;
  return *found;
}

Image& visible_image() {
  return *store().visible;
}
int32_t current_screen() {
  return store().screen;
}
int drawing_page_number() {
  return store().drawing_page;
}
int visible_page_number() {
  return store().visible_page;
}

Image* find_image(int32_t handle) {
  Store& s = store();
  auto it = s.images.find(handle);
  return it == s.images.end() ? nullptr : it->second.picture.get();
}

void select_pages(int32_t screen, int drawing, int visible) {
  if (!begin_page_operation()) return;
  Store& s = store();
  if (screen != s.screen && find_image(screen) == nullptr) {
    raise_error(258);
    return;
  }
  int d = 0, v = 0;
  if (!page_in_range(drawing, d) || !page_in_range(visible, v)) return;
  if (screen != s.screen) make_screen(screen);
  Image& new_drawing = screen_page(d);
  Image& new_visible = screen_page(v);
  // The page drawn on before is the selected page, whatever image set_draw_target chose since:
  // an image of another size must not hand its viewport to a page.
  const bool drawing_changes = &new_drawing != g_selected_page;
  const bool visible_changes = &new_visible != s.visible;
  if (!drawing_changes && !visible_changes) return;
  if (drawing_changes) new_drawing.g = g_selected_page->g;
  reset_after_switch(new_drawing);
  g_drawing_image = g_selected_page = &new_drawing;
  s.visible = &new_visible;
  s.drawing_page = d;
  s.visible_page = v;
  if (visible_changes) note_picture_change();
}

void select_pages(int32_t screen, Real drawing, Real visible) {
  if (!begin_page_operation()) return;
  if (screen != store().screen && find_image(screen) == nullptr) {
    raise_error(258);
    return;
  }
  int d = 0, v = 0;
  if (!page_number(drawing, d) || !page_number(visible, v)) return;
  select_pages(screen, d, v);
}

void select_pages(Real drawing, Real visible) {
  select_pages(store().screen, drawing, visible);
}

void select_pages(int32_t screen) {
  if (!begin_page_operation()) return;
  if (find_image(screen) == nullptr) {
    raise_error(258);
    return;
  }
  if (screen != store().screen) make_screen(screen);
}

void copy_page(Real from, Real to) {
  if (!begin_page_operation()) return;
  int f = 0, t = 0;
  if (!page_number(from, f) || !page_number(to, t)) return;
  Image& source = screen_page(f);
  Image& target = screen_page(t);
  if (&source == &target) return;
  if (source.width != target.width || source.height != target.height) {
    raise_error(5);
    return;
  }
  std::memcpy(target.pixels.data(), source.pixels.data(), source.pixels.size());
  note_picture_change(target);
}

uint64_t page_drawn_serial(int n) {
  return screen_page(n).drawn;
}

int32_t create_image(Real width, Real height, Real mode) {
  if (!begin_page_operation()) return -1;
  const int64_t w = to_integer(width), h = to_integer(height), m = to_integer(mode);
  if (m != 256 || w < 1 || h < 1 || w > kLargestImageSide || h > kLargestImageSide) {
    raise_error(5);
    return -1;
  }
  return add_image(static_cast<int>(w), static_cast<int>(h));
}

void set_draw_target(int32_t target) {
  if (!begin_page_operation()) return;
  if (target >= 0) {
    g_drawing_image = &screen_page(target);
    return;
  }
  Image* image = find_image(target);
  if (image == nullptr) {
    raise_error(258);
    return;
  }
  g_drawing_image = image;
}

void free_image(int32_t handle) {
  if (!begin_page_operation()) return;
  if (handle == kStartScreen) return;
  Store& s = store();
  auto it = s.images.find(handle);
  if (it == s.images.end()) {
    raise_error(258);
    return;
  }
  bool drawn_on = g_drawing_image == it->second.picture.get();
  for (const auto& [number, page] : it->second.pages) drawn_on |= g_drawing_image == page.get();
  const bool was_screen = handle == s.screen;
  s.images.erase(it);
  if (was_screen)
    make_screen(kStartScreen);
  else if (drawn_on)
    g_drawing_image = &screen_page(s.drawing_page);
}

void free_all_images() {
  Store& s = store();
  for (auto it = s.images.begin(); it != s.images.end();) {
    if (it->first == kStartScreen)
      ++it;
    else
      it = s.images.erase(it);
  }
  s.next_handle = -2;
  make_screen(kStartScreen);
}

namespace {

// The frame source of the presentation: the visible page and its palette. The first look at a
// screen counts as a change, whatever the frame held before.
bool fill_frame(Frame& frame) {
  Store& s = store();
  if (!visible_picture_changed()) return false;
  const Image& page = *s.visible;
  bool changed = s.published_image == nullptr || frame.palette != *page.palette;
  frame.palette = *page.palette;
  // A page smaller than the screen shows black beside and below it.
  const int w = std::min(page.width, kScreenWidth), h = std::min(page.height, kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    uint8_t* row = frame.pixels.data() + static_cast<std::size_t>(y) * kScreenWidth;
    const int shown = y < h ? w : 0;
    const uint8_t* from =
        shown > 0 ? page.pixels.data() + static_cast<std::size_t>(y) * page.width : row;
    const bool same =
        std::equal(row, row + shown, from) &&
        std::all_of(row + shown, row + kScreenWidth, [](uint8_t p) { return p == 0; });
    if (same) continue;
    changed = true;
    std::copy_n(from, shown, row);
    std::fill(row + shown, row + kScreenWidth, uint8_t{0});
  }
  s.published_serial = g_picture_serial;
  s.published_image = s.visible;
  return changed;
}

}  // namespace

bool visible_picture_changed() {
  const Store& s = store();
  return g_picture_serial != s.published_serial || s.visible != s.published_image;
}

void reset_pages() {
  Store& s = store();
  s.page_cache.fill(nullptr);
  s.images.clear();
  s.images[kStartScreen].picture =
      make_image(kScreenWidth, kScreenHeight, std::make_shared<Palette>(standard_palette()));
  s.next_handle = -2;
  s.published_image = nullptr;
  make_screen(kStartScreen);
  set_frame_source(&fill_frame);
}

}  // namespace platform

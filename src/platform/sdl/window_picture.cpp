// The page's picture on the window.
#include "platform/sdl/window_picture.h"

#include <algorithm>
#include <cmath>

#include "platform/presentation.h"

namespace platform {

// Converts between window points and page points through the renderer's logical scaling, and
// confines the pointer with SDL's mouse rectangle. Mode, pointer and bounds are asked of SDL at
// each call, so attach has to come first.
bool WindowPicture::full_screen_shown() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

SDL_Point WindowPicture::page_point(int wx, int wy) const {
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(renderer_, wx, wy, &lx, &ly);
  // Beside the picture the logical point falls outside the page: -12.5 becomes -13 and then 0, and
  // kScreenWidth becomes kScreenWidth - 1.
  return {std::clamp(static_cast<int>(std::floor(lx)), 0, kScreenWidth - 1),
          std::clamp(static_cast<int>(std::floor(ly)), 0, kScreenHeight - 1)};
}

SDL_Point WindowPicture::pointer_on_page() const {
  int wx = 0, wy = 0;
  SDL_GetMouseState(&wx, &wy);
  return page_point(wx, wy);
}

SDL_Point WindowPicture::window_point(SDL_Point page) const {
  SDL_Point at{0, 0};
  // The half pixel keeps the way back exact: at scale 3 with no band, page x 10 gives 31.5, cut to
  // 31, which page_point turns into 10 again.
  SDL_RenderLogicalToWindow(renderer_, page.x + 0.5f, page.y + 0.5f, &at.x, &at.y);
  return at;
}

SDL_Rect WindowPicture::picture() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // Preset to the whole window, which stands where SDL converts nothing.
  int left = 0, top = 0, right = w, bottom = h;
  SDL_RenderLogicalToWindow(renderer_, 0, 0, &left, &top);
  SDL_RenderLogicalToWindow(renderer_, kScreenWidth, kScreenHeight, &right, &bottom);
  return {left, top, right - left, bottom - top};
}

void WindowPicture::keep_pointer_to_picture() {
  if (!full_screen_shown()) {
    lift_bounds();
    return;
  }
  keep_pointer_to(picture());
}

void WindowPicture::keep_pointer_to_picture_if_on_it() {
  const SDL_Rect on = picture();
  SDL_Point at{};
  SDL_GetMouseState(&at.x, &at.y);
  if (SDL_PointInRect(&at, &on) == SDL_TRUE) keep_pointer_to_picture();
}

void WindowPicture::keep_pointer_to(const SDL_Rect& bounds) {
  // SDL copies the rectangle, so a temporary will do.
  SDL_SetWindowMouseRect(window_, &bounds);
}

void WindowPicture::lift_bounds() {
  SDL_SetWindowMouseRect(window_, nullptr);
}

std::optional<SDL_Rect> WindowPicture::bounds() const {
  const SDL_Rect* kept = SDL_GetWindowMouseRect(window_);
  return kept != nullptr ? std::optional<SDL_Rect>(*kept) : std::nullopt;
}

void WindowPicture::move_pointer(SDL_Point at) {
  SDL_WarpMouseInWindow(window_, at.x, at.y);
}

}  // namespace platform

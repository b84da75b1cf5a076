// The page's picture on the window: where it lies, the mode the window shows, and the bounds that
// keep the pointer to the picture, which have this one owner.
#pragma once

#include <SDL.h>

#include <optional>

namespace platform {

class WindowPicture {
 public:
  // Once the window and its renderer exist.
  void attach(SDL_Window* window, SDL_Renderer* renderer) {
    window_ = window;
    renderer_ = renderer;
  }
  SDL_Window* window() const { return window_; }

  // The mode the window shows, which every rule of a mode goes by. A Wayland compositor may change
  // it by itself (its own full-screen key), and SDL then tells it in the window's flags: an idea of
  // the mode of the game's own would have Alt+Enter ask for the mode the window has, and keep the
  // pointer's place and bounds for a mode not shown.
  bool full_screen_shown() const;
  // The page point under the window point (wx, wy), or the nearest one where it lies off the page.
  SDL_Point page_point(int wx, int wy) const;
  // The page point under SDL's own place of the pointer, and whether that lies on the window.
  SDL_Point pointer_on_page() const;
  bool pointer_on_window() const { return SDL_GetMouseFocus() == window_; }
  // The window point in the middle of the page pixel `page`, through the letterboxed scaling.
  SDL_Point window_point(SDL_Point page) const;
  // The picture's place on the window, in window points.
  SDL_Rect picture() const;

  // --- The bounds.
  // In full screen the pointer keeps to the picture, out of the bands beside it; in a window it
  // is free.
  void keep_pointer_to_picture();
  // The same where SDL's pointer lies on the picture, and nothing otherwise: a pointer outside the
  // bounds would be pulled onto them as they are set.
  void keep_pointer_to_picture_if_on_it();
  void keep_pointer_to(const SDL_Rect& bounds);
  void lift_bounds();
  bool bounds_set() const { return bounds().has_value(); }
  std::optional<SDL_Rect> bounds() const;
  // Moves the pointer to the window point `window_point`, as SDL carries it out.
  void move_pointer(SDL_Point window_point);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform

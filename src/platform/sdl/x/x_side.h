// The device's rules on SDL's X driver.
#pragma once

#include "platform/sdl/window_side.h"
#include "platform/sdl/x/x_pointer.h"
#include "platform/sdl/x/x_presses.h"

namespace platform {

// Where SDL moves the pointer itself (the hooks' own rules), with X's rules besides: the server's
// word on the presses and keys (see XPresses), the window SDL has now for the lost display's
// judgement, the window's memory for SDL's drawing on the processor, the window's size and place
// across modes, and a move of the pointer taken as made only where the server has the pointer there
// after it (on a compositor's X server, asked only where the compositor follows it).
class XSide : public WindowSide {
 public:
  explicit XSide(WindowPicture& picture) : WindowSide(picture) {}

  void before_window(WindowOpeningGuard& guard) override;
  void window_made(SDL_Window* window) override;
  void renderer_made(SDL_Window* window) override;
  void before_software_renderer() override;
  void closing() override;
  void taken(const SDL_Event& ev) override;
  std::optional<uint32_t> spend_key_time(const SDL_KeyboardEvent& key) override;
  Button button(const SDL_MouseButtonEvent& button) override;
  bool move_pointer(SDL_Point at, bool by_game) override;
  Aim mode_changing(WindowMode to, int display) override;
  bool mode_changed(WindowMode to, int display) override;

 private:
  // The game's pointer onto the page point under `now`, where the server has the system pointer.
  void under_system_pointer(std::optional<SDL_Point> now);
  // SDL on X does not move a pointer that it keeps to a part of the window, so the bounds are
  // lifted for the move to the window point `at` and set again at once: the pointer lands inside
  // them and never acts from the bands beside the picture.
  void warp(SDL_Point at);
  // Whether `ev` is the server's word that the game's window has a new place or size.
  bool configures_window(const SDL_Event& ev) const;
  // The events SDL queues: those the presses' filter keeps (see XPresses), and the server's word on
  // the window's new places.
  static int SDLCALL keep_wanted(void* side, SDL_Event* ev);

  XPresses presses_;
  XPointer pointer_;
  SDL_EventFilter presses_filter_ = nullptr;
  void* presses_data_ = nullptr;
  // The game's X window; 0 until it is made.
  Window x_window_ = 0;
};

}  // namespace platform

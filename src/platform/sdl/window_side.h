// What the device does beneath SDL on the window system it drew the window on, one side for each:
// X, Wayland, or neither (SDL moves the pointer itself there, and nothing else is done: the
// hooks' own rules). The side is chosen once, from SDL's video driver as soon as it has connected,
// and owns every rule of its window system: the device asks no other question of which one it is
// on.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/window_opening.h"
#include "platform/sdl/window_picture.h"

namespace platform {

enum class WindowMode { window, full_screen };

// Each hook's own rule is SDL's alone, where SDL moves the pointer itself on no window system of
// the device's own: a hook that a side does not need does nothing, or tells nothing, or keeps to
// that rule. `picture` is the device's.
class WindowSide {
 public:
  explicit WindowSide(WindowPicture& picture) : picture_(picture) {}
  virtual ~WindowSide() = default;

  // --- The window's life.
  // Before the window is made, within the guard of its opening.
  virtual void before_window(WindowOpeningGuard&) {}
  // The window is made, and then its renderer (which may have made SDL make the window anew).
  virtual void window_made(SDL_Window*) {}
  virtual void renderer_made(SDL_Window*) {}
  // Before SDL's drawing on the processor replaces a renderer drawing through an OpenGL that runs
  // on the processor.
  virtual void before_software_renderer() {}
  // The window's first picture is up; and the teardown starts, the game letting go of its window.
  virtual void opened() {}
  virtual void closing() {}

  // --- Events.
  // A quit, which may be a broken connection's, before the device asks the game to close.
  virtual void quit_taken() {}
  // Any event, once the device has taken it: the side's own rules of the events it reads (its
  // window system's own events that SDL hands on, the pointer's coming and going, the focus, the
  // window's size, the window shown). The bounds are set anew as the window shows.
  virtual void taken(const SDL_Event& ev);
  // A motion, before the device queues it: what the side makes of it stands before the game reads
  // the motion. Returns whether the game's pointer goes with it; where it does not (a motion SDL
  // makes of its own, which no hand and no window system made), the device passes it over.
  virtual bool motion(const SDL_MouseMotionEvent&) { return true; }
  // The window system's time of the key SDL made `key` of, taken now; nullopt where it tells none.
  // The time is spent in any case.
  virtual std::optional<uint32_t> spend_key_time(const SDL_KeyboardEvent& key) {
    (void)key;
    return std::nullopt;
  }
  // A button taken now: for a press, whether it was made before the game's newest move of the
  // pointer, by the window system's own word (nullopt where it says nothing, and for a release);
  // and where it acts on the page.
  struct Button {
    std::optional<bool> made_before_game_move;
    SDL_Point at;
  };
  virtual Button button(const SDL_MouseButtonEvent& button) {
    return {std::nullopt, {button.x, button.y}};
  }
  // The pointer comes onto the window at the page point `at`. Returns whether the game's pointer
  // goes back onto its own page point.
  virtual bool entered(SDL_Point at) {
    (void)at;
    return false;
  }
  // The system pointer shows again.
  virtual void pointer_shown() {}

  // --- The pointer and the modes.
  // Moves the pointer to the window point `at` (the game's own move where `by_game`). Returns
  // whether the pointer was moved; where it was not, the game's pointer stays under the system
  // pointer.
  virtual bool move_pointer(SDL_Point at, bool by_game);
  // The window changes to the mode `to` on the display `display`, before SDL's request, the bounds
  // of the mode left lifted. Returns the page point the game aims from, and whether the pointer is
  // on the page: SDL's place of the pointer, read while it and the renderer's scale still belong to
  // the mode left.
  struct Aim {
    SDL_Point at;
    bool on_page;
  };
  virtual Aim mode_changing(WindowMode to, int display);
  // After SDL's request, the new mode showing with the game's pointer queued on its page point:
  // the picture has its place anew. Returns whether the side has put the game's pointer in the new
  // mode itself; otherwise the device moves the pointer onto its page point. The bounds are those
  // of the new mode (see WindowPicture::keep_pointer_to_picture).
  virtual bool mode_changed(WindowMode to, int display);

 protected:
  WindowPicture& picture_;
};

// A window system's side as the chooser knows it, as SDL knows each of its video drivers by a
// bootstrap of its own: the chooser takes in no header of the window system's folder, which
// defines its bootstrap beside its side. Its hooks that may be null are where the side knows no
// better than SDL.
struct WindowSideBootstrap {
  // SDL's name of the driver.
  const char* driver;
  // Whether the environment names a display of the window system (its DISPLAY, say): SDL goes by
  // it where the video driver setting names no driver.
  bool (*display_named)();
  // Before SDL's video driver connects, whichever it is; `tried` says whether SDL may try this
  // one (see driver_tried).
  void (*before_video_connects)(bool tried);
  // Why the driver, tried, did not connect.
  std::optional<std::string> (*why_not_connected)();
  // Why no server of the window system answered, where SDL fell back on a driver that draws
  // nowhere and no driver tried says better.
  std::string (*why_no_server)();
  // The side, once SDL's driver of this name has connected. `picture` is the device's, `present`
  // shows the picture.
  std::unique_ptr<WindowSide> (*make)(WindowPicture& picture, std::function<void()> present);
};

// Each window system's folder defines its own.
extern const WindowSideBootstrap x_side_bootstrap;
extern const WindowSideBootstrap wayland_side_bootstrap;

// Whether SDL may try the driver of `side`: where the video driver setting names it, or, where it
// names none, the first driver, in SDL's own order (X first), whose display the environment names.
bool driver_tried(const WindowSideBootstrap& side);

// The side of SDL's current video driver, connected. `picture` is the device's, `present` shows
// the picture.
std::unique_ptr<WindowSide> choose_window_side(WindowPicture& picture,
                                               std::function<void()> present);

// What the sides set before SDL's video driver connects.
void before_video_connects();
// Why no video driver connected, where a side knows better than SDL.
std::optional<std::string> why_video_did_not_connect();
// Why no window system answered, where SDL fell back on a driver that draws nowhere.
std::string why_no_window_system();

// Whether the video driver setting (a name, or names parted by commas) names `driver`.
bool asked_for_by_name(const char* driver);

// The game's pointer: its newest mouse record, a page point.
SDL_Point game_pointer();

}  // namespace platform

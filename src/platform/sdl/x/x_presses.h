// On X, whether a press was made before the game's newest move of the pointer, by the server's
// own word (see MoveOrder; the rule itself: Device::warp_pointer). After each of the game's moves
// the device asks the server for a notice on its window, through Xlib where SDL has loaded it, and
// it reads each press's time from the press's X event, which SDL hands on just ahead of its own
// button. It reads each key's time from the key's X event too, which SDL hands on just ahead of
// its own key (see KeyRepeat). All of it on the main thread, where SDL makes its own X calls.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdint>
#include <optional>

#include "platform/sdl/x/move_order.h"
#include "platform/sdl/x/x_client.h"

namespace platform {

// The server's time of the press taken last, kept with the button SDL makes of it: a press's X
// event comes just ahead of SDL's button, where SDL makes one (none of a wheel's press, nor of a
// press it drops), so each raw press stands in for the one before.
class PressTime {
 public:
  void pressed(const XButtonEvent& press);
  // The time of the press that SDL made `button` of, taken now; MoveOrder::kNoTime where the press
  // taken last was not this button's (SDL dropped it, or the button is a touch's, SDL's own). The
  // time is spent in any case.
  uint32_t spend(const SDL_MouseButtonEvent& button);

 private:
  struct Press {
    uint8_t button;
    uint32_t time;
  };
  std::optional<Press> press_;
};

class XPresses {
 public:
  XPresses() = default;
  // SDL's event filter holds on to it.
  XPresses(const XPresses&) = delete;
  XPresses& operator=(const XPresses&) = delete;

  // Before the window exists, on SDL's X driver: SDL's queue keeps none of the X events that the
  // device does not read. Setting the filter empties the queue; it then holds nothing of the
  // window's yet (its SHOWN, a key pressed as it opens).
  void filter_events();
  // Once the renderer has made the window (one that draws through OpenGL makes SDL make the X
  // window anew: the window the server tells of the game's moves on is the one there now), whose
  // handles are `system`: the server's notices are in use from now on where Xlib has all it takes.
  void start(const SDL_SysWMinfo& system);
  // An X event that SDL hands on: a press's or a key's time, or a move's notice.
  void take(const SDL_SysWMmsg& message);
  // The game's move of the pointer is carried out: the server is asked for its notice.
  void game_moved_pointer();
  // Whether the press that SDL made `button` of, taken now, was made before the game's newest
  // move; nullopt where the notices are not in use. The press's time is spent in any case.
  std::optional<bool> made_before_game_move(const SDL_MouseButtonEvent& button);
  // The server's time of the key SDL made `key` of, taken now; nullopt where the server tells
  // none (the notices not in use, a key of SDL's own, a key another client sent with no time).
  // The key's time is spent in any case.
  std::optional<uint32_t> spend_key_time(const SDL_KeyboardEvent& key);

 private:
  using ChangeProperty = decltype(XClient::change_property);
  using Flush = decltype(XClient::flush);
  using NextRequest = decltype(XClient::next_request);

  // False where Xlib lacks any of it.
  bool open(const SDL_SysWMinfo& system);
  // After the move: a change of nothing to the window's property, which the server tells of with
  // its time (PropertyNotify) once it has carried out all asked before. Returns the request's
  // number.
  unsigned long request_notice() const;
  // The X events the device reads: the presses' and keys' times and the moves' notices. SDL hands
  // every X event on where asked to: the others (`other`) stay out of its queue.
  enum class Kind { press, key, move_notice, other };
  Kind kind(const XEvent& x) const;
  bool wanted(const SDL_Event& ev) const;
  // SDL calls this for each event it would queue, on the thread that queues it.
  static int SDLCALL keep_wanted(void* presses, SDL_Event* ev);

  Display* display_ = nullptr;
  Window window_ = 0;
  Atom atom_ = 0;
  ChangeProperty change_property_ = nullptr;
  Flush flush_ = nullptr;
  NextRequest next_request_ = nullptr;
  // Xlib has all it takes.
  bool started_ = false;
  MoveOrder moves_;
  PressTime press_time_;
  // The key taken last, pressed or released, with its time.
  struct Key {
    bool down;
    uint32_t time;
  };
  std::optional<Key> key_;
};

}  // namespace platform

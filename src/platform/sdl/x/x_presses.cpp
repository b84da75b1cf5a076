// On X, whether a press was made before the game's newest move of the pointer.
#include "platform/sdl/x/x_presses.h"

#include <utility>

#include "platform/sdl/x/x_client.h"

namespace platform {

void XPresses::filter_events() {
  SDL_SetEventFilter(&XPresses::keep_wanted, this);
}

void XPresses::start(const SDL_SysWMinfo& system) {
  if (open(system)) {
    started_ = true;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }
}

bool XPresses::open(const SDL_SysWMinfo& system) {
  const XClient& xlib = x_client();
  const auto intern = xlib.intern_atom;
  change_property_ = xlib.change_property;
  flush_ = xlib.flush;
  next_request_ = xlib.next_request;
  if (intern == nullptr || change_property_ == nullptr || flush_ == nullptr ||
      next_request_ == nullptr)
    return false;
  display_ = system.info.x11.display;
  window_ = system.info.x11.window;
  atom_ = intern(display_, "EMPIRES_POINTER_MOVED", False);
  return atom_ != 0;
}

unsigned long XPresses::request_notice() const {
  const unsigned long request = next_request_(display_);
  change_property_(display_, window_, atom_, XA_INTEGER, 32, PropModeAppend, nullptr, 0);
  flush_(display_);
  return request;
}

XPresses::Kind XPresses::kind(const XEvent& x) const {
  if (x.type == ButtonPress) return Kind::press;
  if (x.type == KeyPress || x.type == KeyRelease) return Kind::key;
  if (x.type == PropertyNotify && x.xproperty.window == window_ && x.xproperty.atom == atom_)
    return Kind::move_notice;
  return Kind::other;
}

bool XPresses::wanted(const SDL_Event& ev) const {
  return ev.type != SDL_SYSWMEVENT || kind(ev.syswm.msg->msg.x11.event) != Kind::other;
}

int SDLCALL XPresses::keep_wanted(void* presses, SDL_Event* ev) {
  return static_cast<const XPresses*>(presses)->wanted(*ev) ? 1 : 0;
}

void XPresses::take(const SDL_SysWMmsg& message) {
  if (!started_) return;
  const XEvent& x = message.msg.x11.event;
  switch (kind(x)) {
    case Kind::press:
      press_time_.pressed(x.xbutton);
      break;
    case Kind::key:
      key_ = Key{x.type == KeyPress, static_cast<uint32_t>(x.xkey.time)};
      break;
    case Kind::move_notice:
      moves_.told(x.xproperty.serial, static_cast<uint32_t>(x.xproperty.time));
      break;
    case Kind::other:
      break;
  }
}

void XPresses::game_moved_pointer() {
  if (started_) moves_.asked(request_notice());
}

std::optional<bool> XPresses::made_before_game_move(const SDL_MouseButtonEvent& button) {
  const uint32_t time = press_time_.spend(button);
  if (!started_) return std::nullopt;
  return moves_.made_before(time);
}

// SDL makes a wheel's notch of the buttons 4 to 7, and numbers those from 8 on from its X1.
void PressTime::pressed(const XButtonEvent& press) {
  const unsigned int button = press.button;
  if (button >= 4 && button <= 7)
    press_.reset();
  else
    press_ = Press{static_cast<uint8_t>(button > 7 ? button - (8 - SDL_BUTTON_X1) : button),
                   static_cast<uint32_t>(press.time)};
}

uint32_t PressTime::spend(const SDL_MouseButtonEvent& button) {
  const std::optional<Press> press = std::exchange(press_, std::nullopt);
  const bool own = press && press->button == button.button && button.which != SDL_TOUCH_MOUSEID;
  return own ? press->time : MoveOrder::kNoTime;
}

std::optional<uint32_t> XPresses::spend_key_time(const SDL_KeyboardEvent& key) {
  const std::optional<Key> x_key = std::exchange(key_, std::nullopt);
  // SDL makes its own keys of the keyboard's state as the focus comes, with no X event of theirs.
  if (!started_ || !x_key || x_key->down != (key.type == SDL_KEYDOWN)) return std::nullopt;
  // Time 0 is CurrentTime, a sent key's: it says nothing of when the key was made.
  if (x_key->time == 0) return std::nullopt;
  return x_key->time;
}

}  // namespace platform

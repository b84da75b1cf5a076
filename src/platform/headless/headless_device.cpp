// The test device: a virtual clock, a script of timed input, and a record of what came out.
#include "platform/headless/headless_device.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/runtime.h"
#include "platform/sdl/wav_decoder.h"

namespace platform {

namespace {

// A moment of the virtual clock in whole milliseconds.
uint32_t made_ms(double seconds) {
  return static_cast<uint32_t>(std::lround(seconds * 1000.0));
}

}  // namespace

HeadlessDevice::HeadlessDevice() {
  reset_runtime();
  set_device(this);
}

HeadlessDevice::~HeadlessDevice() {
  set_device(nullptr);
  reset_runtime();
}

void HeadlessDevice::sleep(double seconds) {
  if (seconds > 0) clock_ += seconds;
  deliver();
}

void HeadlessDevice::nap(double seconds, bool (*needed)()) {
  const double end = clock_ + std::max(0.0, seconds);
  for (;;) {
    double next = next_ < script_.size() ? script_[next_].at : end;
    // A held key repeats on its own: the clock moves in small steps while it does.
    if (repeat_.held()) next = std::min(next, clock_ + kRepeatStep);
    if (next >= end) {
      clock_ = std::max(clock_, end);
      deliver();
      return;
    }
    clock_ = std::max(clock_, next);
    deliver();
    if (needed()) return;
  }
}

void HeadlessDevice::poll() {
  clock_ += kPollStep;
  deliver();
}

void HeadlessDevice::waiting(const char* what) {
  ++wait_counts_[what];
  for (auto it = wait_actions_.begin(); it != wait_actions_.end(); ++it) {
    if (it->what != what) continue;
    // Taken out first, so that the action may add waits of its own.
    auto action = std::move(it->action);
    wait_actions_.erase(it);
    last_event_ = clock_;
    action();
    return;
  }
  // Actions waiting for other waits do not keep the game waiting here alive.
  if (next_ == script_.size() && clock_ - last_event_ > kIdleLimit)
    throw ScriptExhausted(std::string("the input script ran out while the game waited in ") + what);
}

bool HeadlessDevice::message_box(const std::string& caption, const std::string& text,
                                 MessageBoxKind) {
  record("box", caption + "|" + text);
  return box_answer_;
}

void HeadlessDevice::set_fullscreen(bool on) {
  record("fullscreen", on ? "on" : "off");
}

void HeadlessDevice::set_pointer_visible(bool visible) {
  record("pointer", visible ? "show" : "hide");
}

void HeadlessDevice::warp_pointer(int x, int y) {
  record("warp", std::to_string(x) + "," + std::to_string(y));
}

bool HeadlessDevice::decode_sound(const std::string& path, std::vector<int16_t>& frames) {
  return decode_wav_file(path, frames);
}

void HeadlessDevice::at(double seconds, std::function<void()> action) {
  Step step{seconds, std::move(action)};
  // Keep time order; equal times keep the order in which they were scripted.
  auto pos = std::upper_bound(script_.begin() + static_cast<std::ptrdiff_t>(next_), script_.end(),
                              seconds, [](double t, const Step& s) { return t < s.at; });
  script_.insert(pos, std::move(step));
}

void HeadlessDevice::on_wait(std::string what, std::function<void()> action) {
  wait_actions_.push_back({std::move(what), std::move(action)});
}

int HeadlessDevice::waits_in(std::string_view what) const {
  const auto it = wait_counts_.find(what);
  return it == wait_counts_.end() ? 0 : it->second;
}

void HeadlessDevice::key_at(double seconds, uint16_t key) {
  at(seconds, [key] { push_key(key); });
}

void HeadlessDevice::type_at(double seconds, std::string_view text) {
  for (unsigned char c : text) {
    key_at(seconds, plain_key(c));
    seconds += kKeyGap;
  }
}

void HeadlessDevice::line_at(double seconds, std::string_view text) {
  type_at(seconds, text);
  key_at(seconds + kKeyGap * static_cast<double>(text.size()), plain_key(13));
}

void HeadlessDevice::close_at(double seconds) {
  at(seconds, [] { request_close(); });
}

void HeadlessDevice::pause_at(double seconds) {
  at(seconds, [] { request_pause(); });
}

void HeadlessDevice::hold_key_at(double seconds, uint16_t key, double held) {
  const int id = ++held_keys_;
  // The scripted times, not the clock's: a sleep may carry the clock past both. They are the
  // moments the key went down and up, as a window system that tells them says.
  // The repeat first: the key held before types its last repeats ahead of this one.
  at(seconds, [this, id, key, seconds] {
    repeat_.press(id, key, seconds * 1000.0, made_ms(seconds));
    push_key(key);
  });
  const double up = seconds + held;
  at(up, [this, id, up] { repeat_.release(id, made_ms(up)); });
}

void HeadlessDevice::focus_at(double seconds, bool focus) {
  at(seconds, [this, focus, seconds] {
    repeat_.tick(seconds * 1000.0, focus_);
    focus_ = focus;
  });
}

void HeadlessDevice::modifier_at(double seconds) {
  at(seconds, [] { push_modifier_press(); });
}

void HeadlessDevice::mouse_move_at(double seconds, int x, int y) {
  at(seconds, [x, y] {
    const MouseEvent from = newest_mouse_event();
    queue_mouse_motion(x, y, x - from.x, y - from.y);
  });
}

void HeadlessDevice::mouse_button_at(double seconds, int button, bool down) {
  at(seconds, [button, down] {
    const MouseEvent at = newest_mouse_event();
    queue_mouse_button(1u << (button - 1), down, at.x, at.y);
  });
}

void HeadlessDevice::click_at(double seconds, int button) {
  mouse_button_at(seconds, button, true);
  mouse_button_at(seconds + 0.050, button, false);
}

void HeadlessDevice::wheel_at(double seconds, bool up) {
  at(seconds, [up] { queue_mouse_wheel(up); });
}

std::vector<HeadlessDevice::Record> HeadlessDevice::records_of(std::string_view kind) const {
  std::vector<Record> out;
  for (const auto& r : records_)
    if (r.kind == kind) out.push_back(r);
  return out;
}

void HeadlessDevice::deliver() {
  while (next_ < script_.size() && script_[next_].at <= clock_) {
    // Run the action after moving on, so that an action may script further steps.
    auto action = std::move(script_[next_].action);
    last_event_ = script_[next_].at;
    ++next_;
    action();
  }
  repeat_.tick(clock_ * 1000.0, focus_);
}

}  // namespace platform

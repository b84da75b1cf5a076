// The test device: a virtual clock, a script of timed input, and a record of what came out.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.h"
#include "platform/keyboard.h"

namespace platform {

// The game waited for the player after the script had run out.
struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class HeadlessDevice final : public Device {
 public:
  // Each poll moves the virtual clock on by this much, so polling loops make progress.
  static constexpr double kPollStep = 0.0005;
  // Virtual seconds a wait may go on after the last scripted event before the run fails.
  static constexpr double kIdleLimit = 60.0;
  // Typed text arrives one key every 20 ms, as a quick typist's would.
  static constexpr double kKeyGap = 0.020;
  // While a key is held, a nap moves the clock no more than this at a time, so the repeats come
  // when they are due.
  static constexpr double kRepeatStep = 0.010;

  // Resets the runtime and installs itself as the device; the destructor uninstalls it.
  HeadlessDevice();
  ~HeadlessDevice() override;
  HeadlessDevice(const HeadlessDevice&) = delete;
  HeadlessDevice& operator=(const HeadlessDevice&) = delete;

  double now() override { return clock_; }
  double time_of_day() override { return start_time_of_day_ + clock_; }
  void sleep(double seconds) override;
  // The clock runs on from scripted step to scripted step until one gives the game something to
  // do (`needed`), which ends the nap at that step's time, or the nap's time is up.
  void nap(double seconds, bool (*needed)()) override;
  void poll() override;
  void waiting(const char* what) override;
  bool message_box(const std::string& caption, const std::string& text,
                   MessageBoxKind kind) override;
  void frame_presented() override { ++frames_presented_; }
  void set_fullscreen(bool on) override;
  void set_pointer_visible(bool visible) override;
  void warp_pointer(int x, int y) override;
  // No audio device: the tone queue keeps exact time on the virtual clock.
  AudioOutput open_audio() override { return AudioOutput::Silent; }
  bool decode_sound(const std::string& path, std::vector<int16_t>& frames) override;
  // Kinds "sound" (the name the clip was loaded by), "tone" ("500 Hz 1 ticks", the alert tone
  // "783.99 Hz 0.2 s"), "melody" (the string) and "note" ("261.63 Hz 0.25 s"), each at the
  // virtual time it starts.
  void heard(double start, const char* kind, const std::string& detail) override {
    records_.push_back({start, kind, detail});
  }

  // Every clip the game asked for, in order: the file name and the requirements as given.
  struct SoundRequest {
    std::string file;
    std::string requirements;
  };
  void sound_requested(const std::string& file, const std::string& requirements) override {
    sound_requests_.push_back({file, requirements});
  }
  const std::vector<SoundRequest>& sound_requests() const { return sound_requests_; }

  // --- Script: actions run when the virtual clock reaches their time, in time order.
  void at(double seconds, std::function<void()> action);
  void key_at(double seconds, uint16_t key);
  void type_at(double seconds, std::string_view text);  // one key per byte, kKeyGap apart
  void line_at(double seconds, std::string_view text);  // the bytes, then Enter
  void close_at(double seconds);
  void pause_at(double seconds);
  // A key held down from `seconds` for `held` seconds: pressed once, then repeated as the
  // player's key repeat does while the window has the focus.
  void hold_key_at(double seconds, uint16_t key, double held);
  void focus_at(double seconds, bool focus);
  // Shift, Ctrl or Alt pressed alone.
  void modifier_at(double seconds);
  // The mouse, in page pixels; buttons 1 left, 2 right, 3 middle.
  void mouse_move_at(double seconds, int x, int y);
  void mouse_button_at(double seconds, int button, bool down);
  void click_at(double seconds, int button);  // press, and release 50 ms later
  void wheel_at(double seconds, bool up);
  // An action run when the game first waits under the name `what` (as it names itself with
  // Device::waiting), from now on: a script that follows the game rather than the clock.
  void on_wait(std::string what, std::function<void()> action);
  // Passes the game has made through the wait named `what` so far.
  int waits_in(std::string_view what) const;
  bool script_done() const { return next_ == script_.size() && wait_actions_.empty(); }
  void set_time_of_day(double seconds) { start_time_of_day_ = seconds; }
  void set_box_answer(bool yes) { box_answer_ = yes; }

  // --- Record of output, in order, with the virtual time of each.
  struct Record {
    double at;
    std::string kind;  // "box", "fullscreen", "pointer", "warp", "sound", "tone", ...
    std::string detail;
  };
  void record(std::string kind, std::string detail) {
    records_.push_back({clock_, std::move(kind), std::move(detail)});
  }
  const std::vector<Record>& records() const { return records_; }
  std::vector<Record> records_of(std::string_view kind) const;
  int frames_presented() const { return frames_presented_; }

 private:
  struct Step {
    double at;
    std::function<void()> action;
  };
  void deliver();

  double clock_ = 0;
  double start_time_of_day_ = 12 * 3600.0;
  double last_event_ = 0;
  std::vector<Step> script_;
  std::size_t next_ = 0;
  struct WaitAction {
    std::string what;
    std::function<void()> action;
  };
  std::vector<WaitAction> wait_actions_;
  std::map<std::string, int, std::less<>> wait_counts_;
  std::vector<Record> records_;
  std::vector<SoundRequest> sound_requests_;
  int frames_presented_ = 0;
  bool box_answer_ = true;
  KeyRepeat repeat_;
  bool focus_ = true;
  int held_keys_ = 0;
};

}  // namespace platform

// The SDL2 device: the window, its events and the presentation loop on the main thread.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/device.h"
#include "platform/sdl/end_bound.h"

namespace platform {

class SdlDevice final : public Device {
 public:
  // `end_bound`: how long an end asked for once the window is open may take to end the process
  // (see EndBound). The game's is EndBound::kBound; a test whose subject is not the bound gives a
  // teardown starved of the processor longer.
  explicit SdlDevice(std::chrono::milliseconds end_bound = EndBound::kBound);
  ~SdlDevice() override;
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  // Opens the window; false (with a message on standard error) when there is no display.
  bool open();

  // Runs `game` on its own thread while this (main) thread presents frames and takes events,
  // until the game thread ends; returns the game's exit status.
  int run(std::function<void()> game);

  // Pictures put in the window so far (any thread).
  int pictures_shown() const;

  double now() override;
  double time_of_day() override;
  void sleep(double seconds) override;
  void nap(double seconds, bool (*needed)()) override;
  void give_way() override;
  bool message_box(const std::string& caption, const std::string& text,
                   MessageBoxKind kind) override;
  void frame_presented() override;
  void set_fullscreen(bool on) override;
  void set_pointer_visible(bool visible) override;
  void warp_pointer(int x, int y) override;
  AudioOutput open_audio() override;  // sdl_audio.cpp
  bool decode_sound(const std::string& path, std::vector<int16_t>& frames) override;

 private:
  void close_audio();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  const std::chrono::milliseconds end_bound_;
};

}  // namespace platform

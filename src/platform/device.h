// The one interface between the runtime and the machine it runs on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class MessageBoxKind { Ok, YesNo };

// What opening the sound output gave: a device that calls mix_audio (mixer.h) for its frames, a
// device that keeps time without sound by design, or a machine without an audio device.
enum class AudioOutput { Mixing, Silent, NoDevice };

class Device {
 public:
  virtual ~Device() = default;

  // Seconds on a steady clock (virtual on the test device).
  virtual double now() = 0;
  // Local time of day, seconds since midnight.
  virtual double time_of_day() = 0;
  // Blocks the game thread; the test device's clock jumps instead.
  virtual void sleep(double seconds) = 0;
  // The game thread waits up to `seconds` (for the player, or in a pause), until `needed` says
  // the game has something to do. Here it naps one short poll; a device that can be woken
  // (set_game_waker) blocks for the whole time instead and ends the nap when `needed` turns true.
  virtual void nap(double seconds, bool (*needed)()) {
    (void)needed;
    sleep(seconds < 0.010 ? seconds : 0.010);
  }

  // The game thread polls for input; the test device delivers its script here.
  virtual void poll() {}
  // The game thread gives the rest of its time slice to the others (each key read).
  virtual void give_way() {}
  // The game thread is inside a wait for the player, named `what`, once per pass.
  virtual void waiting(const char* what) { (void)what; }

  // A system-modal box; true for OK or Yes.
  virtual bool message_box(const std::string& caption, const std::string& text,
                           MessageBoxKind kind) = 0;

  // A frame was published by present_now.
  virtual void frame_presented() {}

  // Window requests from the game thread, carried out where the device can.
  virtual void set_fullscreen(bool on) { (void)on; }
  virtual void set_pointer_visible(bool visible) { (void)visible; }
  // Moves the pointer onto the page point (x, y). The move starts what the player does next (the
  // orders of a unit taken up, the choice of a city's order): a press made before it, however late
  // the window system hands it on, was none of that and is dropped, and so is never a click where
  // the game put the pointer (on a unit's steering point, say). Its release then changes no
  // button of the game's. A press made after the move acts, whatever the window system said or
  // kept to itself of the move; but where the window system's own times tell the order, one it
  // makes in the moment between the move and its word on the move may be taken as made before.
  virtual void warp_pointer(int x, int y) {
    (void)x;
    (void)y;
  }

  // --- Audio sink. The runtime mixes clips, tones and melodies itself; the device carries the
  // mixed frames (22050 Hz, signed 16-bit stereo) to the speakers.
  // Opened once, on the first sound operation of the game.
  virtual AudioOutput open_audio() { return AudioOutput::Silent; }
  // Reads a WAV file whole into interleaved stereo frames at 22050 Hz; false when it cannot.
  virtual bool decode_sound(const std::string& path, std::vector<int16_t>& frames) {
    (void)path;
    (void)frames;
    return false;
  }
  // The game asked for a clip by this file name with these requirements. For devices that keep
  // a record.
  virtual void sound_requested(const std::string& file, const std::string& requirements) {
    (void)file;
    (void)requirements;
  }
  // Something was heard: a clip started, a tone, melody or note that starts at `start` on the
  // clock of now(). For devices that keep a record.
  virtual void heard(double start, const char* kind, const std::string& detail) {
    (void)start;
    (void)kind;
    (void)detail;
  }
};

// Real clocks, for devices that run in real time.
double steady_seconds();
double local_time_of_day();

// The device in use; a plain real-time device with no window until one is installed.
Device& device();
void set_device(Device* device);

}  // namespace platform

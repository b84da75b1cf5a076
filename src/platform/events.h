// The statement boundary: pause, close, frame requests and errors meet the game thread here.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

// What a boundary must look at. Set from any thread, cleared by the game thread.
enum PendingBits : uint32_t {
  kPendingError = 1u << 0,
  kPendingPause = 1u << 1,
  kPendingClose = 1u << 2,
  kPendingFrame = 1u << 3,
};

inline std::atomic<uint32_t> g_pending{0};

void mark_pending(uint32_t bits);
void handle_pending_events_slow();

// A device whose naps block (see Device::nap) installs the way to end one early; new pending
// bits and key presses call it, from whichever thread they come.
using GameWaker = void (*)();
void set_game_waker(GameWaker wake);
void wake_game();
// Whether such a device is in charge: its naps then last until woken or over.
bool game_can_be_woken();

// Called at the start of every platform operation and at the head of every loop that calls none.
inline void handle_pending_events() {
  if (g_pending.load(std::memory_order_acquire) != 0) [[unlikely]]
    handle_pending_events_slow();
}

// Ends the game thread; caught at its top, where the exit code is handed to the device.
struct ProgramExit {
  int code;
};

// The program is closing (window closed, Break, Ctrl+Scroll Lock): the game sees it as exit_ready.
void request_close();
bool exit_ready();
// Once the program is closing, ends the game thread (ProgramExit, status 0): what a boundary does,
// and what every wait does as soon as a close has woken it.
void leave_if_closing();

// Pause: the game halts at its next boundary until a key other than Pause arrives (swallowed).
void request_pause();
bool paused();
// A key arrived from the player; returns false when the pause swallowed it.
bool offer_key_to_pause();

// Ends the program at once with status 0.
[[noreturn]] void end_program();

// Clears close, pause and pending bits (a new game thread or a test).
void reset_event_state();

}  // namespace platform

// The mouse-event queue: every motion, press, release and wheel notch, in page pixels.
#pragma once

#include <cstdint>

#include "platform/numeric.h"

namespace platform {

inline constexpr int kMouseQueueSize = 65536;

// Button bits of a record: 1 left, 2 right, 3 middle, then the wheel's two directions.
enum MouseButtonBit : uint32_t {
  kMouseLeft = 1u << 0,
  kMouseRight = 1u << 1,
  kMouseMiddle = 1u << 2,
  kMouseWheelUp = 1u << 3,
  kMouseWheelDown = 1u << 4,
};

struct MouseEvent {
  int16_t x = 0, y = 0;    // pixels of the visible page, 0..639 and 0..479
  int16_t dx = 0, dy = 0;  // the motion that led here
  uint32_t buttons = 0;    // MouseButtonBit of the buttons held after this event
};

// --- Producer side (the device's event thread). Positions are cut to the page.

// A motion to (x, y); the buttons stay as they are.
void queue_mouse_motion(int x, int y, int dx, int dy);
// A press or release of `bit` (one MouseButtonBit) at (x, y).
void queue_mouse_button(uint32_t bit, bool down, int x, int y);
// One wheel notch (up: true): its pair of records, published together.
void queue_mouse_wheel(bool up);
// The device put the game's pointer at (x, y), no hand moved it (a change of mode, a pointer
// shown where the system pointer stands): a record of no motion, read after those still unread.
// The records queued before stay, so a click made in a pause is read when the pause ends, with
// any number of changes of mode between.
void queue_mouse_place(int x, int y);
// The newest record queued (for the device, which builds on its buttons).
MouseEvent newest_mouse_event();
// Records queued so far (any thread): a wait for the player watches it move on.
uint64_t mouse_records();

// A turn at the queue, in which the device's event thread judges an event by the game's moves of
// the pointer and queues what it makes, in one step. The game asks the device for a move and then
// queues its record in a turn of its own (move_mouse_pointer): an event judged before the ask is
// queued ahead of that record, and one judged after it sees the ask. A turn asks nothing of the
// window system and takes no other turn, for the game's move waits for it.
class MouseQueueTurn {
 public:
  MouseQueueTurn();
  // Wakes a game that waits for the player, where the turn added a record.
  ~MouseQueueTurn();
  MouseQueueTurn(const MouseQueueTurn&) = delete;
  MouseQueueTurn& operator=(const MouseQueueTurn&) = delete;

  // As queue_mouse_motion, queue_mouse_button and newest_mouse_event.
  void motion(int x, int y, int dx, int dy);
  void button(uint32_t bit, bool down, int x, int y);
  MouseEvent newest() const;

 private:
  bool added_ = false;
};

// For tests: called on a thread about to take a MouseQueueTurn, before it waits for one; none with
// nullptr.
void set_mouse_turn_hook(void (*hook)());

// --- Game thread.

// Makes the next unread record current and gives -1; gives 0 and keeps the current record
// when none is unread.
int advance_mouse_event();
// The current record. Before the first record the pointer is at (0, 0) with all buttons up.
int read_mouse_x();
int read_mouse_y();
// -1 while button n (1 left, 2 right, 3 middle) is down in the current record, else 0; n below
// 1 records error 5 and gives 0.
int read_mouse_button(Real n);
// -1 for a record of a wheel notch up, 1 for one down, else 0.
int read_mouse_wheel();

// The system pointer. Visibility is a state, not a count; the move also queues a motion record
// at once, so the next reading sees the new position.
void show_mouse_pointer();
void hide_mouse_pointer();
void move_mouse_pointer(Real x, Real y);
// True once the game has shown or hidden the pointer itself.
bool pointer_chosen_by_game();

// Empties the queue and forgets the pointer state (the reset at start and every test).
void reset_mouse();

}  // namespace platform

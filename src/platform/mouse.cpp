// The mouse-event queue: every motion, press, release and wheel notch, in page pixels.
#include "platform/mouse.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>

#include "platform/device.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/presentation.h"

namespace platform {

namespace {

// One record in two words, so that a record being replaced is never half read unnoticed.
struct Slot {
  std::atomic<uint64_t> where{0};  // x, y, dx, dy as four 16-bit fields
  std::atomic<uint32_t> buttons{0};
};

uint64_t pack(const MouseEvent& e) {
  return uint64_t(uint16_t(e.x)) | uint64_t(uint16_t(e.y)) << 16 | uint64_t(uint16_t(e.dx)) << 32 |
         uint64_t(uint16_t(e.dy)) << 48;
}

MouseEvent unpack(uint64_t where, uint32_t buttons) {
  MouseEvent e;
  e.x = int16_t(where & 0xFFFF);
  e.y = int16_t(where >> 16 & 0xFFFF);
  e.dx = int16_t(where >> 32 & 0xFFFF);
  e.dy = int16_t(where >> 48 & 0xFFFF);
  e.buttons = buttons;
  return e;
}

// Record i lives in slot i % size. Records below `next_unread` have been read; the one just
// below it is the current record, which a full queue may overwrite only after moving on.
struct Queue {
  std::unique_ptr<std::array<Slot, kMouseQueueSize>> slots =
      std::make_unique<std::array<Slot, kMouseQueueSize>>();
  std::atomic<uint64_t> written{0};
  std::atomic<uint64_t> next_unread{0};
  // The device's thread and move_mouse_pointer on the game thread both add records; they take
  // turns here. The game's reading side never waits on it.
  std::atomic_flag adding = ATOMIC_FLAG_INIT;
  MouseEvent newest;  // guarded by `adding`
};

Queue g_queue;

// Game thread only.
MouseEvent g_current;

std::atomic<bool> g_pointer_chosen{false};

void take_turn() {
  while (g_queue.adding.test_and_set(std::memory_order_acquire)) {
  }
}

void give_turn() {
  g_queue.adding.clear(std::memory_order_release);
}

class Adding {
 public:
  Adding() { take_turn(); }
  ~Adding() { give_turn(); }
};

int16_t cut(int v, int limit) {
  return static_cast<int16_t>(std::clamp(v, 0, limit - 1));
}

int16_t cut_delta(int v) {
  return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

void store_slot(uint64_t index, const MouseEvent& e) {
  Slot& s = (*g_queue.slots)[index % kMouseQueueSize];
  s.where.store(pack(e), std::memory_order_relaxed);
  s.buttons.store(e.buttons, std::memory_order_relaxed);
}

MouseEvent load_slot(uint64_t index) {
  const Slot& s = (*g_queue.slots)[index % kMouseQueueSize];
  return unpack(s.where.load(std::memory_order_relaxed), s.buttons.load(std::memory_order_relaxed));
}

// Adds `count` records (1 or 2) published in one step. Under `Adding`.
void add_records(const MouseEvent* records, int count) {
  const uint64_t w = g_queue.written.load(std::memory_order_relaxed);
  // Keep the current record and the new ones within the ring: a full queue moves the current
  // index on, passing over the oldest unread record.
  for (;;) {
    uint64_t r = g_queue.next_unread.load(std::memory_order_acquire);
    const uint64_t kept_from = r == 0 ? 0 : r - 1;
    if (w + count - kept_from <= kMouseQueueSize) break;
    g_queue.next_unread.compare_exchange_weak(r, r + 1, std::memory_order_acq_rel);
  }
  for (int i = 0; i < count; ++i) store_slot(w + i, records[i]);
  g_queue.newest = records[count - 1];
  g_queue.written.store(w + count, std::memory_order_release);
}

void add_record(const MouseEvent& e) {
  add_records(&e, 1);
}

// Called before a MouseQueueTurn is taken (tests).
std::atomic<void (*)()> g_turn_hook{nullptr};

}  // namespace

MouseQueueTurn::MouseQueueTurn() {
  if (void (*hook)() = g_turn_hook.load()) hook();
  take_turn();
}

// Each record wakes a game that waits for the player, once the record can be read.
MouseQueueTurn::~MouseQueueTurn() {
  give_turn();
  if (added_) wake_game();
}

void MouseQueueTurn::motion(int x, int y, int dx, int dy) {
  MouseEvent e = g_queue.newest;
  e.x = cut(x, kScreenWidth);
  e.y = cut(y, kScreenHeight);
  e.dx = cut_delta(dx);
  e.dy = cut_delta(dy);
  add_record(e);
  added_ = true;
}

void MouseQueueTurn::button(uint32_t bit, bool down, int x, int y) {
  MouseEvent e = g_queue.newest;
  e.x = cut(x, kScreenWidth);
  e.y = cut(y, kScreenHeight);
  e.dx = e.dy = 0;
  e.buttons = down ? (e.buttons | bit) : (e.buttons & ~bit);
  add_record(e);
  added_ = true;
}

MouseEvent MouseQueueTurn::newest() const {
  return g_queue.newest;
}

void set_mouse_turn_hook(void (*hook)()) {
  g_turn_hook.store(hook);
}

void queue_mouse_motion(int x, int y, int dx, int dy) {
  MouseQueueTurn turn;
  turn.motion(x, y, dx, dy);
}

void queue_mouse_button(uint32_t bit, bool down, int x, int y) {
  MouseQueueTurn turn;
  turn.button(bit, down, x, y);
}

void queue_mouse_wheel(bool up) {
  {
    Adding guard;
    const uint32_t bit = up ? kMouseWheelUp : kMouseWheelDown;
    MouseEvent pair[2] = {g_queue.newest, g_queue.newest};
    pair[0].dx = pair[0].dy = pair[1].dx = pair[1].dy = 0;
    pair[0].buttons |= bit;
    pair[1].buttons &= ~bit;
    add_records(pair, 2);
  }
  wake_game();
}

void queue_mouse_place(int x, int y) {
  queue_mouse_motion(x, y, 0, 0);
}

uint64_t mouse_records() {
  return g_queue.written.load(std::memory_order_acquire);
}

MouseEvent newest_mouse_event() {
  const MouseQueueTurn turn;
  return turn.newest();
}

int advance_mouse_event() {
  handle_pending_events();
  for (bool polled = false;;) {
    uint64_t r = g_queue.next_unread.load(std::memory_order_acquire);
    if (r >= g_queue.written.load(std::memory_order_acquire)) {
      // The test device delivers its script when the game looks and finds nothing new.
      if (polled) return 0;
      device().poll();
      polled = true;
      continue;
    }
    const MouseEvent e = load_slot(r);
    // Fails only when a full queue moved on past this record meanwhile: read the next one.
    if (g_queue.next_unread.compare_exchange_strong(r, r + 1, std::memory_order_acq_rel)) {
      g_current = e;
      return -1;
    }
  }
}

int read_mouse_x() {
  handle_pending_events();
  return g_current.x;
}

int read_mouse_y() {
  handle_pending_events();
  return g_current.y;
}

int read_mouse_button(Real n) {
  handle_pending_events();
  const int64_t button = to_integer(n);
  if (button < 1) {
    raise_error(5);
    return 0;
  }
  if (button > 3) return 0;
  return (g_current.buttons >> (button - 1)) & 1u ? -1 : 0;
}

int read_mouse_wheel() {
  handle_pending_events();
  if (g_current.buttons & kMouseWheelUp) return -1;
  if (g_current.buttons & kMouseWheelDown) return 1;
  return 0;
}

void show_mouse_pointer() {
  handle_pending_events();
  g_pointer_chosen.store(true);
  device().set_pointer_visible(true);
}

void hide_mouse_pointer() {
  handle_pending_events();
  g_pointer_chosen.store(true);
  device().set_pointer_visible(false);
}

void move_mouse_pointer(Real x, Real y) {
  handle_pending_events();
  const int px =
      cut(static_cast<int>(std::clamp<int64_t>(to_integer(x), -1, kScreenWidth)), kScreenWidth);
  const int py =
      cut(static_cast<int>(std::clamp<int64_t>(to_integer(y), -1, kScreenHeight)), kScreenHeight);
  // The device first: what it takes from then on until it has moved the pointer was made before
  // the move (see Device::warp_pointer), and never takes the game's pointer back to where it was.
  // What it judged before the ask it queues ahead of this record, in a turn at the queue.
  device().warp_pointer(px, py);
  MouseQueueTurn turn;
  const MouseEvent before = turn.newest();
  turn.motion(px, py, px - before.x, py - before.y);
}

bool pointer_chosen_by_game() {
  return g_pointer_chosen.load();
}

void reset_mouse() {
  Adding guard;
  g_queue.written.store(0);
  g_queue.next_unread.store(0);
  g_queue.newest = MouseEvent{};
  g_current = MouseEvent{};
  g_pointer_chosen.store(false);
}

}  // namespace platform

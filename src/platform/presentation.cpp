// Frames of the visible page, handed from the game thread to whoever shows them.
#include "platform/presentation.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/device.h"
#include "platform/events.h"

namespace platform {

namespace {

FrameSource g_source = nullptr;
std::atomic<bool> g_auto_present{true};
std::atomic<bool> g_presenter_waiting{false};
std::atomic<bool> g_game_waiting{false};
std::atomic<PresenterWaker> g_presenter_waker{nullptr};

struct Mailbox {
  std::mutex lock;
  Frame frame;
};

Mailbox& mailbox() {
  static Mailbox box;
  return box;
}

// What was last handed over, which the source brings up to date in place: a frame equal to it
// is not handed over again (a page copied onto the visible page unchanged would otherwise make
// the window expand and upload the same picture on every pass).
Frame& published() {
  static Frame last;
  return last;
}

void wake_waiting_presenter() {
  if (g_presenter_waiting.exchange(false)) {
    if (PresenterWaker wake = g_presenter_waker.load()) wake();
  }
}

}  // namespace

void set_frame_source(FrameSource source) {
  g_source = source;
}

bool publish_frame() {
  if (g_source == nullptr) return false;
  Frame& last = published();
  if (!g_source(last)) return false;
  {
    Mailbox& box = mailbox();
    std::lock_guard guard(box.lock);
    box.frame.pixels = last.pixels;
    box.frame.palette = last.palette;
    box.frame.serial = box.frame.serial + 1;
  }
  // After the frame is in: the presentation, woken, finds it there.
  wake_waiting_presenter();
  return true;
}

void set_presenter_waker(PresenterWaker wake) {
  g_presenter_waker.store(wake);
}

void set_presenter_waiting(bool waiting) {
  g_presenter_waiting.store(waiting);
}

void offer_changed_picture() {
  // A presentation woken for the last frame may not have said yet that it waits again: inside a
  // wait for the player the picture goes out all the same, for it to find before it waits.
  if (g_presenter_waiting.load(std::memory_order_acquire) || g_game_waiting.load()) publish_frame();
}

void set_game_waiting_for_player(bool waiting) {
  g_game_waiting.store(waiting);
}

bool game_waiting_for_player() {
  return g_game_waiting.load();
}

void serve_frame_request() {
  if (g_pending.load(std::memory_order_acquire) & kPendingFrame) {
    g_pending.fetch_and(~uint32_t{kPendingFrame});
    publish_frame();
  }
}

bool take_frame(Frame& out, uint64_t& seen) {
  Mailbox& box = mailbox();
  std::lock_guard guard(box.lock);
  if (box.frame.serial == seen) return false;
  out = box.frame;
  seen = box.frame.serial;
  return true;
}

void set_auto_present(bool on) {
  g_auto_present.store(on);
}
bool auto_present() {
  return g_auto_present.load();
}

void request_frame() {
  if (g_auto_present.load()) mark_pending(kPendingFrame);
}

void present_now() {
  set_auto_present(false);
  publish_frame();
  device().frame_presented();
}

void resume_presentation() {
  set_auto_present(true);
}

}  // namespace platform

// The one queue of tone and melody pieces: the game thread adds them, the mixer or the clock
// plays them strictly one after another.
#include "platform/tone_queue.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "platform/audio_lock.h"
#include "platform/audio_output.h"
#include "platform/device.h"
#include "platform/events.h"

namespace platform {

namespace {

// Shared with the mixer: pieces are written before `g_queued` moves past them, and a slot of
// the ring is reused only once `g_played` has moved past its earlier piece.
std::array<TonePiece, kToneQueueCapacity> g_ring;
std::atomic<uint64_t> g_queued{0};
std::atomic<uint64_t> g_played{0};
uint32_t g_position = 0;  // mixer: frames of the piece under way already played

// Game thread: when each piece ends on the device's clock: exact when the clock moves the
// queue on, an estimate when the mixer does.
std::array<double, kToneQueueCapacity> g_end;
double g_last_end = 0;

// With the mixer behind its estimate by this much, the output has stopped taking frames.
constexpr double kStalledOutput = 1.0;
// A close or pause during a long melody is seen this soon.
constexpr double kCheckEvery = 0.010;
// Float noise when the test device's clock lands on an end time.
constexpr double kClockNoise = 1e-9;

// The count of pieces played that a napping game thread waits for; the mixer wakes it there.
std::atomic<uint64_t> g_awaited{0};

// A frame, a close or a pause to see to, or the pieces waited for are over. The count waited
// for and the count played are each stored before the other is read, in one order for both
// threads, so the mixer's last piece either wakes the napper or is seen by it.
bool tone_wait_over() {
  return g_pending.load(std::memory_order_acquire) != 0 || g_played.load() >= g_awaited.load();
}

// Without a mixer, pieces end when the clock passes their end.
void play_by_clock() {
  if (audio_mode() == AudioMode::Mixing) return;
  const double now = device().now();
  uint64_t played = g_played.load(std::memory_order_relaxed);
  const uint64_t queued = g_queued.load(std::memory_order_relaxed);
  while (played < queued && g_end[played % kToneQueueCapacity] <= now + kClockNoise) ++played;
  g_played.store(played, std::memory_order_release);
}

}  // namespace

double triangle_at(uint64_t sample, double frequency) {
  const double phase = std::fmod(static_cast<double>(sample) * frequency / kSampleRate, 1.0);
  if (phase < 0.25) return 4 * phase;
  if (phase < 0.75) return 2 - 4 * phase;
  return 4 * phase - 4;
}

uint64_t tone_pieces_queued() {
  return g_queued.load(std::memory_order_relaxed);
}

double tone_queue_end() {
  play_by_clock();
  const double now = device().now();
  if (g_played.load(std::memory_order_acquire) >= g_queued.load(std::memory_order_relaxed))
    return now;
  return std::max(now, g_last_end);
}

std::optional<uint64_t> queue_tone_piece(const TonePiece& piece, double& start) {
  uint64_t number = g_queued.load(std::memory_order_relaxed);
  if (number >= kToneQueueCapacity) {
    wait_tone_pieces_played(number - kToneQueueCapacity + 1);
    number = g_queued.load(std::memory_order_relaxed);  // the error trap may have sounded meanwhile
  }
  if (number - g_played.load(std::memory_order_acquire) >= kToneQueueCapacity) return {};
  start = tone_queue_end();
  const std::size_t at = number % kToneQueueCapacity;
  g_end[at] = start + static_cast<double>(piece.frames) / kSampleRate;
  g_last_end = g_end[at];
  g_ring[at] = piece;
  g_queued.store(number + 1, std::memory_order_release);
  return number;
}

void wait_tone_pieces_played(uint64_t count) {
  for (;;) {
    handle_pending_events();
    play_by_clock();
    if (g_played.load(std::memory_order_acquire) >= count) return;
    Device& dev = device();
    const double left = g_end[(count - 1) % kToneQueueCapacity] - dev.now();
    if (audio_mode() == AudioMode::Mixing) {
      if (left < -kStalledOutput) return;  // keep the game going without its sound
      // A device that wakes the game for a frame, a close or a pause sleeps until the mixer
      // has played the pieces, looking again now and then for output that has stopped.
      if (game_can_be_woken()) {
        g_awaited.store(count);
        dev.nap(std::max(left, 0.0) + kStalledOutput / 4, &tone_wait_over);
      } else {
        dev.sleep(kCheckEvery);
      }
    } else {
      // Landing on the end itself, so that the test device's waits are exact.
      dev.sleep(std::min(std::max(left, 1e-6), kCheckEvery));
    }
  }
}

void drop_tone_pieces() {
  std::lock_guard lock(g_audio_mutex);
  g_played.store(g_queued.load(std::memory_order_relaxed), std::memory_order_release);
  g_position = 0;
  g_last_end = 0;
}

void render_tone_pieces(int32_t* mix, int frames) {
  uint64_t played = g_played.load(std::memory_order_relaxed);
  int done = 0;
  while (done < frames && played < g_queued.load(std::memory_order_acquire)) {
    const TonePiece& piece = g_ring[played % kToneQueueCapacity];
    const uint32_t n =
        std::min<uint32_t>(piece.frames - g_position, static_cast<uint32_t>(frames - done));
    if (piece.frequency > 0) {
      const uint32_t sounding_end = std::min(piece.sounding, g_position + n);
      for (uint32_t s = g_position; s < sounding_end; ++s) {
        const auto v =
            static_cast<int32_t>(std::lround(triangle_at(s, piece.frequency) * piece.amplitude));
        int32_t* frame = mix + 2 * (done + static_cast<int>(s - g_position));
        frame[0] += v;
        frame[1] += v;
      }
    }
    g_position += n;
    done += static_cast<int>(n);
    if (g_position >= piece.frames) {
      g_position = 0;
      g_played.store(++played);
      if (played == g_awaited.load()) wake_game();
    }
  }
}

}  // namespace platform

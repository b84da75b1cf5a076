// The one queue of tone and melody pieces: the game thread adds them, the mixer or the clock
// plays them strictly one after another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

inline constexpr int kSampleRate = 22050;
inline constexpr std::size_t kToneQueueCapacity = 10000;

// One piece: a triangle wave of `frequency` (0 for a rest) for its first `sounding` frames,
// then silence to `frames`. Both channels carry the same sample.
struct TonePiece {
  double frequency = 0;
  uint32_t sounding = 0;
  uint32_t frames = 0;
  int32_t amplitude = 0;  // peak, up to 32767
};

// The wave every tone is made of: 0 at the first sample, rising to 1, falling to -1.
double triangle_at(uint64_t sample, double frequency);

// Adds a piece after every piece queued before it, first waiting for room. Gives its number
// and its start on the device's clock; nothing when the output stopped taking frames while the
// queue was full.
std::optional<uint64_t> queue_tone_piece(const TonePiece& piece, double& start);

// The number the next piece will get (all pieces so far have lower numbers).
uint64_t tone_pieces_queued();

// When everything queued so far will have played, on the device's clock.
double tone_queue_end();

// Holds the game thread until `count` pieces have played to their end, taking the boundary
// every pass (pause and close are honoured, frames flow).
void wait_tone_pieces_played(uint64_t count);

// Drops the pieces not yet started and cuts off the one under way.
void drop_tone_pieces();

// The mixer: adds the next `frames` stereo frames of the queue into `mix` (audio mutex held).
void render_tone_pieces(int32_t* mix, int frames);

}  // namespace platform

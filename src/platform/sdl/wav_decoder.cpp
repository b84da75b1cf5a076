// Reading a WAV file whole into the mixer's format; serves both devices.
#include "platform/sdl/wav_decoder.h"

#include <SDL.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/tone_queue.h"

namespace platform {

namespace {

// The game's clips last 0.3 to 1.8 s: a clip that would come out longer than a minute of the
// mixer's output is a damaged header (a sample rate of a few hertz stretches a short clip over
// hours), not a sound to keep.
constexpr double kLongestClipBytes = 60.0 * kSampleRate * 4;

// The most a clip may hold while it is read and converted: room for a minute of CD-quality
// stereo. SDL's conversion counts its buffer in int; this stays well inside that.
constexpr std::uint64_t kMostConversionBytes = 64u << 20;
static_assert(kMostConversionBytes < INT_MAX);

uint32_t little_endian32(const unsigned char* at) {
  return at[0] | at[1] << 8 | at[2] << 16 | static_cast<uint32_t>(at[3]) << 24;
}

// A file far larger than any clip the bound lets through holds no sound worth reading.
constexpr std::uint64_t kMostFileBytes = 2 * kMostConversionBytes;

// The whole file, read once: its chunks are checked in memory and SDL reads them from there.
bool read_whole_file(const std::string& path, std::vector<unsigned char>& bytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<std::uint64_t>(size) > kMostFileBytes) return false;
  bytes.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), size));
}

// Whether the file's data chunk lies whole within the file and within the bound. SDL sets
// aside as much as the chunk's header claims before it reads the samples, so a damaged size
// would have it reserve gigabytes for a file of a few kilobytes. Chunks are walked as SDL walks
// them: from the twelfth byte, each one's length padded to an even count.
bool data_chunk_fits(const std::vector<unsigned char>& file) {
  const std::uint64_t end = file.size();
  for (std::uint64_t at = 12; at + 8 <= end;) {
    const unsigned char* head = file.data() + at;
    const uint32_t length = little_endian32(head + 4);
    if (std::memcmp(head, "data", 4) == 0)
      return length <= end - at - 8 && length <= kMostConversionBytes;
    at += 8 + static_cast<std::uint64_t>(length) + (length & 1);
  }
  return false;  // no data chunk: no sound
}

}  // namespace

bool decode_wav_file(const std::string& path, std::vector<int16_t>& frames) {
  frames.clear();
  std::vector<unsigned char> file;
  if (!read_whole_file(path, file) || !data_chunk_fits(file)) return false;
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  SDL_RWops* from = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  if (from == nullptr || SDL_LoadWAV_RW(from, 1, &spec, &data, &length) == nullptr) return false;
  // A file with an empty data chunk loads without a buffer: there is nothing to convert.
  if (data == nullptr || length == 0) {
    SDL_FreeWAV(data);
    return false;
  }
  // A one-shot conversion: it keeps every frame, where a stream's flush drops its last ones.
  SDL_AudioCVT cvt{};
  const int needed =
      SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 2, kSampleRate);
  // Both sizes are known before converting: the buffer the conversion works in, and what it
  // gives. A clip past either bound is refused whatever the header says it holds.
  const double work_bytes = needed > 0 ? static_cast<double>(length) * cvt.len_mult : length;
  const double clip_bytes = needed > 0 ? static_cast<double>(length) * cvt.len_ratio : length;
  bool ok = needed >= 0 && work_bytes <= static_cast<double>(kMostConversionBytes) &&
            clip_bytes <= kLongestClipBytes;
  std::vector<Uint8> work;
  if (ok) {
    cvt.len = static_cast<int>(length);
    work.resize(static_cast<std::size_t>(work_bytes));
    std::memcpy(work.data(), data, length);
    cvt.buf = work.data();
    if (needed > 0) ok = SDL_ConvertAudio(&cvt) == 0;
  }
  SDL_FreeWAV(data);
  if (!ok) return false;
  const int converted = needed > 0 ? cvt.len_cvt : static_cast<int>(length);
  // Less than one whole frame converted is no sound either.
  if (converted < 4 || static_cast<std::size_t>(converted) > work.size()) return false;
  const auto bytes = static_cast<std::size_t>(converted);
  frames.resize(bytes / 4 * 2);
  std::memcpy(frames.data(), work.data(), frames.size() * sizeof(int16_t));
  return true;
}

}  // namespace platform

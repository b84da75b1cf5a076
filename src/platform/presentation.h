// Frames of the visible page, handed from the game thread to whoever shows them.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// The visible page as 8-bit indices and its palette as 0xRRGGBB.
struct Frame {
  std::array<uint8_t, kScreenWidth * kScreenHeight> pixels{};
  std::array<uint32_t, 256> palette{};
  uint64_t serial = 0;  // grows with every published change
};

// Brings `frame`, the frame handed over last, up to date with the visible page, rewriting only
// what differs; returns false when nothing did.
using FrameSource = bool (*)(Frame& frame);
void set_frame_source(FrameSource source);

// Game thread: copies the visible page into the mailbox (only the game thread touches pages);
// true when a frame unlike the last went in. It wakes a presentation that waits for it.
bool publish_frame();

// Game thread: publishes a frame if the presentation asked for one since the last.
void serve_frame_request();

// While the game waits for the player and the picture stands still, the presentation stops
// asking for frames and waits for window events instead: it says so here, with the way to end
// that wait from the game thread.
using PresenterWaker = void (*)();
void set_presenter_waker(PresenterWaker wake);
void set_presenter_waiting(bool waiting);
// Game thread, before it sleeps: a picture changed since the last frame goes out now to a
// presentation that waits, which nobody would ask for it otherwise, and inside a wait for the
// player whether the presentation waits yet or not.
void offer_changed_picture();
// Game thread: it is inside a wait for the player (or a pause), where every changed picture goes
// out by itself, or it has left it (any thread may ask).
void set_game_waiting_for_player(bool waiting);
bool game_waiting_for_player();

// Presentation thread: copies the newest frame when its serial is past `seen`.
bool take_frame(Frame& out, uint64_t& seen);

// Automatic presentation: the presentation thread asks for a frame every other pass.
void set_auto_present(bool on);
bool auto_present();
void request_frame();

// Shows the visible page at once (the instructions viewer's frames); from then on the
// presentation thread shows nothing of its own until resume_presentation.
void present_now();
// Automatic presentation on again.
void resume_presentation();

}  // namespace platform

// The test game in a window on SDL's dummy driver, with the real game and presentation threads:
// the keys come as the window's events, the game plays by itself and closes its window as a set
// turn begins. Nothing outside the game thread reads the game's state until the window has
// closed: that would be a race.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/events.h"
#include "platform/window_run.h"
#include "setup/start_program.h"
#include "state/game_state.h"
#include "state/turn_hook.h"

namespace {

// The game closes its window as this turn begins: five turns of the two computer empires, some
// 4 s each (their theme tunes alone take 1.25 s an empire turn).
constexpr float kClosingTurn = 6;
// A game that has not got there by then has stalled: the close comes from outside.
constexpr auto kDeadline = std::chrono::seconds(120);

void push_key(SDL_Scancode code, const char* text = nullptr) {
  SDL_Event ev{};
  ev.type = SDL_KEYDOWN;
  ev.key.state = SDL_PRESSED;
  ev.key.keysym.scancode = code;
  ev.key.keysym.sym = SDL_GetKeyFromScancode(code);
  SDL_PushEvent(&ev);
  if (text) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, text, sizeof typed.text.text);
    SDL_PushEvent(&typed);
  }
  ev.type = SDL_KEYUP;
  ev.key.state = SDL_RELEASED;
  SDL_PushEvent(&ev);
}

TEST(SoakInAWindow, TheTestGamePlaysUntilItClosesItsWindowAtASetTurn) {
  std::mutex mutex;
  std::condition_variable ended;
  bool game_over = false;
  // The deadline's close comes from outside the game, as the window's close button would send
  // it.
  std::thread closer([&] {
    std::unique_lock lock(mutex);
    if (!ended.wait_for(lock, kDeadline, [&] { return game_over; })) platform::request_close();
  });
  // Runs on the game thread, at the start and the end of every empire's turn.
  game::empire_turn_hook = [](game::TurnMoment moment) {
    if (moment == game::TurnMoment::Start && game::turn_number >= kClosingTurn)
      platform::request_close();
  };
  const int status = run_in_window([](platform::SdlDevice&) {
    // SDL keeps per-thread data for a thread that is not its own, such as this game thread, until
    // it is told to let go of it.
    struct SdlThreadData {
      ~SdlThreadData() { SDL_TLSCleanup(); }
    } thread_data;
    // Esc leaves the instructions; Enter takes the world map and the 30 cities; 0 the test game.
    push_key(SDL_SCANCODE_ESCAPE);
    push_key(SDL_SCANCODE_RETURN);
    push_key(SDL_SCANCODE_RETURN);
    push_key(SDL_SCANCODE_0, "0");
    push_key(SDL_SCANCODE_RETURN);
    game::start_program();
  });
  {
    std::lock_guard lock(mutex);
    game_over = true;
  }
  ended.notify_one();
  closer.join();
  game::empire_turn_hook = nullptr;
  EXPECT_EQ(status, 0);
  EXPECT_EQ(game::empire_count, 2);
  EXPECT_EQ(game::turn_number, kClosingTurn) << "the deadline closed the window";
  RecordProperty("turns", static_cast<int>(game::turn_number));
}

}  // namespace

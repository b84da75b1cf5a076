// The window's events reaching the game: keys, typed characters, the mouse, Pause and Break.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "platform/draw.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/presentation.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_device.h"
#include "platform/timing.h"
#include "window_run.h"

namespace {

// The mouse the test's own motions come from: SDL's come from mouse 0.
constexpr Uint32 kTestMouse = 1;

void push_key_event(SDL_Scancode code, uint16_t mod, bool down = true, bool repeat = false) {
  SDL_Event ev{};
  ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  ev.key.repeat = repeat ? 1 : 0;
  ev.key.keysym.scancode = code;
  ev.key.keysym.sym = SDL_GetKeyFromScancode(code);
  ev.key.keysym.mod = mod;
  SDL_PushEvent(&ev);
}

void push_text_event(const char* text) {
  SDL_Event ev{};
  ev.type = SDL_TEXTINPUT;
  SDL_strlcpy(ev.text.text, text, sizeof ev.text.text);
  SDL_PushEvent(&ev);
}

void push_button_event(uint8_t button, bool down, int x, int y) {
  SDL_Event ev{};
  ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  ev.button.button = button;
  ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  ev.button.x = x;
  ev.button.y = y;
  SDL_PushEvent(&ev);
}

void push_motion_event(int x, int y) {
  SDL_Event ev{};
  ev.type = SDL_MOUSEMOTION;
  ev.motion.which = kTestMouse;
  ev.motion.x = x;
  ev.motion.y = y;
  SDL_PushEvent(&ev);
}

// Events added together, so that the device takes all of them or none in one pass.
void add_events(std::vector<SDL_Event> events) {
  SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, SDL_FIRSTEVENT,
                 SDL_LASTEVENT);
}

// Events that waited before the window took them, with the moments they were made.
SDL_Event key_event(SDL_Scancode code, bool down, uint32_t at_ms) {
  SDL_Event ev{};
  ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  ev.key.timestamp = at_ms;
  ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  ev.key.keysym.scancode = code;
  ev.key.keysym.sym = SDL_GetKeyFromScancode(code);
  return ev;
}

SDL_Event text_event(const char* text, uint32_t at_ms) {
  SDL_Event ev{};
  ev.type = SDL_TEXTINPUT;
  ev.text.timestamp = at_ms;
  SDL_strlcpy(ev.text.text, text, sizeof ev.text.text);
  return ev;
}

SDL_Event button_event(bool down, SDL_Point at) {
  SDL_Event ev{};
  ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  ev.button.timestamp = SDL_GetTicks();
  ev.button.button = SDL_BUTTON_LEFT;
  ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  ev.button.x = at.x;
  ev.button.y = at.y;
  return ev;
}

// The device takes SDL's queue in order: once the game has read a key queued behind the test's
// events (F12, which no case here presses), the device has taken all of them. The keys read
// before it; ten seconds at most.
std::vector<std::string> keys_once_all_taken() {
  const uint32_t now = SDL_GetTicks();
  add_events({key_event(SDL_SCANCODE_F12, true, now), key_event(SDL_SCANCODE_F12, false, now)});
  const std::string f12("\0\x86", 2);
  std::vector<std::string> keys;
  for (const double give_up = platform::steady_seconds() + 10; platform::steady_seconds() < give_up;
       platform::delay_seconds(0.01)) {
    for (std::string k; !(k = platform::read_key()).empty(); keys.push_back(k))
      if (k == f12) return keys;
  }
  ADD_FAILURE() << "the game read no key queued behind the test's events in 10 s";
  return keys;
}

// The records the game reads up to the queue's end: x, y and the left button of each.
std::vector<std::vector<int>> read_records() {
  std::vector<std::vector<int>> records;
  while (platform::advance_mouse_event())
    records.push_back(
        {platform::read_mouse_x(), platform::read_mouse_y(), platform::read_mouse_button(1)});
  return records;
}

// The records made of what the test queued, once the device has taken all of it.
std::vector<std::vector<int>> records_once_all_taken() {
  keys_once_all_taken();
  return read_records();
}

// SDL's dummy video driver carries out a warp at once with a motion of its own onto the target.
// Seen here, that motion tells the test that the device has moved the pointer; held back, it
// leaves the window system's word of the move to the test, as a busy X server hands it on late.
// Setting the filter empties SDL's queue.
class DriverWarps {
 public:
  explicit DriverWarps(bool hold_back) : hold_back_(hold_back) {
    SDL_SetEventFilter(&DriverWarps::see, this);
  }
  ~DriverWarps() { SDL_SetEventFilter(nullptr, nullptr); }
  DriverWarps(const DriverWarps&) = delete;
  DriverWarps& operator=(const DriverWarps&) = delete;

  // Until the device has carried out `count` warps since this began; ten seconds at most.
  void wait_for(int count) const {
    for (const double give_up = platform::steady_seconds() + 10;
         warps_.load() < count && platform::steady_seconds() < give_up;)
      platform::delay_seconds(0.01);
    if (warps_.load() < count) ADD_FAILURE() << "the device carried out no warp in 10 s";
  }

 private:
  static int SDLCALL see(void* self, SDL_Event* ev) {
    auto* warps = static_cast<DriverWarps*>(self);
    if (ev->type != SDL_MOUSEMOTION || ev->motion.which == kTestMouse) return 1;
    warps->warps_.fetch_add(1);
    return warps->hold_back_ ? 0 : 1;
  }

  const bool hold_back_;
  std::atomic<int> warps_{0};
};

TEST(SdlEvents, KeysTextMouseAndBreakReachTheGame) {
  std::vector<std::string> keys;
  int left = 0, x = -1, y = -1;
  const int status = run_in_window([&](platform::SdlDevice&) {
    push_key_event(SDL_SCANCODE_A, KMOD_LSHIFT);
    push_text_event("A");
    push_key_event(SDL_SCANCODE_A, KMOD_LSHIFT, true, true);  // the system's repeat: not ours
    push_text_event("A");
    push_key_event(SDL_SCANCODE_A, KMOD_LSHIFT, false);
    push_key_event(SDL_SCANCODE_X, KMOD_LALT);  // Alt+X: its scan code, not the letter
    push_text_event("x");
    push_key_event(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);  // types nothing
    push_key_event(SDL_SCANCODE_G, KMOD_LCTRL);
    push_key_event(SDL_SCANCODE_UP, 0);
    push_key_event(SDL_SCANCODE_UP, 0, false);
    push_button_event(SDL_BUTTON_LEFT, true, 10, 20);
    keys = keys_once_all_taken();
    while (platform::advance_mouse_event()) {
    }
    left = platform::read_mouse_button(1);
    x = platform::read_mouse_x();
    y = platform::read_mouse_y();
    push_key_event(SDL_SCANCODE_PAUSE, KMOD_LCTRL);  // Break
    for (;;) platform::delay_seconds(0.01);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"A", std::string("\0-", 2), "\x07", std::string("\0H", 2)}));
  EXPECT_EQ(left, -1);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
}

// A click let go on the command bar just before the game moves the pointer onto the map, and
// motions made then, reach the device after the game's record of the move, one of them queued
// after the game's request (SDL takes it in before the device has moved the pointer): they were
// made before it, so the game's pointer stays where the game put it, with the button let go. What
// the hand does once the pointer has moved acts where it is done again.
TEST(SdlEvents, APointerMovedByTheGameStaysThereThroughEventsMadeBeforeTheMove) {
  std::vector<std::vector<int>> seen;
  std::vector<std::vector<int>> seen_after;
  long made_after_the_request_taken = 0;
  const auto read_to_the_end = [] {
    while (platform::advance_mouse_event()) {
    }
    return std::vector<int>{platform::read_mouse_x(), platform::read_mouse_y(),
                            platform::read_mouse_button(1)};
  };
  const int status = run_in_window([&](platform::SdlDevice&) {
    const DriverWarps warps(false);
    for (int i = 0; i < 5; ++i) {
      push_button_event(SDL_BUTTON_LEFT, true, 100, 450);
      keys_once_all_taken();  // the game has seen the press
      push_button_event(SDL_BUTTON_LEFT, false, 100, 450);
      push_motion_event(110, 452);
      platform::move_mouse_pointer(320, 160);
      push_motion_event(115, 455);
      warps.wait_for(i + 1);
      keys_once_all_taken();
      const std::vector<std::vector<int>> records = read_records();
      made_after_the_request_taken +=
          std::count(records.begin(), records.end(), std::vector<int>{115, 455, 0});
      seen.push_back(read_to_the_end());
      push_motion_event(200, 300);
      push_button_event(SDL_BUTTON_LEFT, true, 200, 300);
      keys_once_all_taken();
      seen_after.push_back(read_to_the_end());
      push_button_event(SDL_BUTTON_LEFT, false, 200, 300);
      keys_once_all_taken();
    }
    push_key_event(SDL_SCANCODE_PAUSE, KMOD_LCTRL);  // Break
    for (;;) platform::delay_seconds(0.01);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(made_after_the_request_taken, 0);
  for (const auto& s : seen) EXPECT_EQ(s, (std::vector<int>{320, 160, 0}));
  for (const auto& s : seen_after) EXPECT_EQ(s, (std::vector<int>{200, 300, -1}));
}

// A press made on the command bar before the game moves the pointer onto the map (a unit's
// take-up), and taken by the device after the game asked for the move, is no click where the game
// put the pointer, whether it was let go before the move or after it: the unit taken up there
// would take it for a click on the steering point. The game's pointer stays where the game put
// it, the button up, and a click made after that is seen whole where it is made. A device quicker
// than the game here takes the events as made before the move, at their own place.
TEST(SdlEvents, APressMadeBeforeTheGameMovesThePointerIsNoClickWhereTheGamePutIt) {
  struct Case {
    const char* what;
    bool let_go_before_the_move;
  };
  const Case cases[] = {
      {"pressed and let go before the move", true},
      {"pressed before the move, let go after it", false},
  };
  const std::vector<int> click_at_new_pointer{320, 160, -1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::vector<std::vector<int>>> taken, after;
    const int status = run_in_window([&](platform::SdlDevice&) {
      const DriverWarps warps(false);
      for (int i = 0; i < 3; ++i) {
        read_records();
        if (c.let_go_before_the_move) {
          add_events({button_event(true, {100, 450}), button_event(false, {100, 450})});
          platform::move_mouse_pointer(320, 160);
        } else {
          // Behind the game's request: taken before the device has moved the pointer.
          platform::move_mouse_pointer(320, 160);
          add_events({button_event(true, {100, 450})});
        }
        warps.wait_for(i + 1);
        std::vector<std::vector<int>> records = records_once_all_taken();
        if (!c.let_go_before_the_move) {
          add_events({button_event(false, {320, 160})});
          for (const auto& r : records_once_all_taken()) records.push_back(r);
        }
        taken.push_back(records);
        add_events({button_event(true, {200, 300}), button_event(false, {200, 300})});
        after.push_back(records_once_all_taken());
      }
      platform::request_close();
      for (;;) platform::delay_seconds(0.01);
    });
    EXPECT_EQ(status, 0);
    for (const auto& records : taken) {
      EXPECT_EQ(std::count(records.begin(), records.end(), click_at_new_pointer), 0);
      ASSERT_FALSE(records.empty());
      EXPECT_EQ(records.back(), (std::vector<int>{320, 160, 0}));
    }
    for (const auto& later : after)
      EXPECT_EQ(later, (std::vector<std::vector<int>>{{200, 300, -1}, {200, 300, 0}}));
  }
}

// The game moves the pointer as the device, with an event made before the move in hand, is about to
// take its turn at the queue (the first turn of the device's thread once armed); the device's
// thread waits there until the game has moved. A device that judged the event before that turn
// found no move asked, and queues it behind the game's record.
std::atomic<bool> g_move_at_the_turn{false};
std::atomic<std::thread::id> g_game_thread;
std::binary_semaphore g_move_now{0};
std::binary_semaphore g_moved{0};
void move_at_the_devices_turn() {
  if (std::this_thread::get_id() == g_game_thread.load() || !g_move_at_the_turn.exchange(false))
    return;
  g_move_now.release();
  if (!g_moved.try_acquire_for(std::chrono::seconds(10)))
    ADD_FAILURE() << "the game did not move the pointer in 10 s";
}

// An event the device takes as the game moves the pointer, a motion or a press on the command bar
// before a unit's take-up, is queued ahead of the game's record of the move, or seen as made
// before it: never behind it, where the motion would take the aim back to the hand's old place
// and the press act as an order at the unit taken up.
TEST(SdlEvents, AnEventTakenAsTheGameMovesThePointerIsNeverQueuedBehindTheMove) {
  struct Case {
    const char* what;
    void (*push)();
  };
  const Case cases[] = {
      {"a motion", [] { push_motion_event(110, 452); }},
      {"a press", [] { push_button_event(SDL_BUTTON_LEFT, true, 100, 450); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::vector<int>> records;
    const int status = run_in_window([&](platform::SdlDevice&) {
      const DriverWarps warps(false);
      records_once_all_taken();
      g_game_thread = std::this_thread::get_id();
      g_move_at_the_turn = true;
      platform::set_mouse_turn_hook(&move_at_the_devices_turn);
      c.push();
      if (g_move_now.try_acquire_for(std::chrono::seconds(10))) {
        platform::move_mouse_pointer(320, 160);
        g_moved.release();
      } else {
        ADD_FAILURE() << "the device took no turn at the queue in 10 s";
      }
      platform::set_mouse_turn_hook(nullptr);
      warps.wait_for(1);
      records = records_once_all_taken();
      platform::request_close();
      for (;;) platform::delay_seconds(0.01);
    });
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back(), (std::vector<int>{320, 160, 0})) << "the records read after the move";
  }
}

// Alt+Enter switches the window and full screen (twice here, back to the window) and never
// reaches the game as a key.
TEST(SdlEvents, AltEnterSwitchesTheScreenModeAndIsNoKey) {
  std::vector<std::string> keys;
  const int status = run_in_window([&](platform::SdlDevice&) {
    for (int i = 0; i < 2; ++i) {
      push_key_event(SDL_SCANCODE_RETURN, KMOD_LALT);
      push_key_event(SDL_SCANCODE_RETURN, KMOD_LALT, false);
    }
    push_key_event(SDL_SCANCODE_UP, 0);
    push_key_event(SDL_SCANCODE_UP, 0, false);
    keys = keys_once_all_taken();
    platform::request_close();
    for (;;) platform::delay_seconds(0.01);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(keys, (std::vector<std::string>{std::string("\0H", 2)}));
}

// SDL stamps a key's event with the moment it read the event from the window system: a press and
// its release read half a second apart, the window's thread stalled between, say nothing of how
// long the key was held. The key is typed once, and repeats only where a look at the events
// found it still down (keyboard_test).
TEST(SdlEvents, AKeyTakenDownAndUpLongApartIsTypedOnce) {
  struct Case {
    const char* what;
    std::vector<std::pair<SDL_Scancode, bool>> keys;  // pressed (true) or let go, 600 ms apart
    std::vector<std::string> typed;
  };
  const Case cases[] = {
      {"a press and its release", {{SDL_SCANCODE_A, true}, {SDL_SCANCODE_A, false}}, {"a"}},
      {"a press and a newer key's",
       {{SDL_SCANCODE_C, true},
        {SDL_SCANCODE_D, true},
        {SDL_SCANCODE_D, false},
        {SDL_SCANCODE_C, false}},
       {"c", "d"}},
  };
  std::vector<std::vector<std::string>> typed;
  const int status = run_in_window([&](platform::SdlDevice&) {
    for (const Case& c : cases) {
      uint32_t at = SDL_GetTicks();
      std::vector<SDL_Event> events;
      for (const auto& [code, down] : c.keys) {
        events.push_back(key_event(code, down, at));
        const char text[] = {static_cast<char>('a' + (code - SDL_SCANCODE_A)), '\0'};
        if (down) events.push_back(text_event(text, at));
        at += 600;
      }
      add_events(events);
      typed.push_back(keys_once_all_taken());
    }
    platform::end_program();
  });
  EXPECT_EQ(status, 0);
  ASSERT_EQ(typed.size(), std::size(cases));
  for (std::size_t i = 0; i < typed.size(); ++i)
    EXPECT_EQ(typed[i], cases[i].typed) << cases[i].what;
}

// Pause is the key pressed last: the key held before it stops repeating, so its repeats cannot
// end the pause at once.
TEST(SdlEvents, PausePressedWhileAKeyIsHeldHaltsUntilAnotherKey) {
  double halted = 0;
  std::vector<std::string> keys;
  const int status = run_in_window([&](platform::SdlDevice&) {
    while (SDL_GetTicks() < 1000) platform::delay_seconds(0.05);
    const uint32_t now = SDL_GetTicks();
    add_events({key_event(SDL_SCANCODE_A, true, now - 400),  // held on: due to repeat in 100 ms
                text_event("a", now - 400), key_event(SDL_SCANCODE_PAUSE, true, now - 300)});
    // Until the device has taken the Pause key, ten seconds at most: not at a boundary, which a
    // pause halts.
    for (const double give_up = platform::steady_seconds() + 10;
         !platform::paused() && platform::steady_seconds() < give_up;)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const double from = platform::steady_seconds();
    std::thread other([] {
      SDL_Delay(1000);
      const uint32_t at = SDL_GetTicks();
      add_events({key_event(SDL_SCANCODE_B, true, at), text_event("b", at),  // ends the pause,
                  key_event(SDL_SCANCODE_B, false, at)});                    // swallowed
    });
    while (platform::steady_seconds() - from < 10 && platform::paused())
      platform::delay_seconds(0.01);  // the boundary halts here
    halted = platform::steady_seconds() - from;
    other.join();
    add_events({key_event(SDL_SCANCODE_A, false, SDL_GetTicks())});
    keys = keys_once_all_taken();
    platform::end_program();
  });
  EXPECT_EQ(status, 0);
  EXPECT_GT(halted, 0.8);
  EXPECT_EQ(keys, (std::vector<std::string>{"a"}));
}

}  // namespace

namespace {

// The instructions present by themselves, so no frame is asked for; an uncovered window must
// still get its picture back.
TEST(SdlWindow, AnUncoveredWindowShowsThePictureAgainWhileTheGamePresentsByItself) {
  int before = 0, after = 0;
  const int status = run_in_window([&](platform::SdlDevice& device) {
    platform::present_now();  // automatic presentation is off from here
    for (int i = 0; i < 200 && device.pictures_shown() == 0; ++i) platform::delay_seconds(0.01);
    platform::delay_seconds(0.1);
    before = device.pictures_shown();
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&ev);
    for (int i = 0; i < 200 && device.pictures_shown() == before; ++i)
      platform::delay_seconds(0.01);
    after = device.pictures_shown();
    platform::request_close();
    for (;;) platform::delay_seconds(0.01);
  });
  EXPECT_EQ(status, 0);
  EXPECT_GE(before, 1);
  EXPECT_GT(after, before);
}

// A wait for a key sleeps through (it is not a poll), yet ends at once for the key or the close
// and still shows what the game drew before it.
TEST(SdlEvents, AKeyWaitSleepsUntilTheKeyOrTheCloseAndKeepsTheWindowUpToDate) {
  using Clock = std::chrono::steady_clock;
  const auto seconds_since = [](Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
  };
  double key_wait = -1, close_wait = -1;
  int shown_before = -1, shown_at_close = -1;
  std::thread presser, closer;
  const int status = run_in_window([&](platform::SdlDevice& device) {
    auto start = Clock::now();
    presser = std::thread([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      push_key_event(SDL_SCANCODE_UP, 0);         // one press: a key that types no character,
      push_key_event(SDL_SCANCODE_UP, 0, false);  // released before it repeats
    });
    platform::wait_key_or_seconds(30);
    key_wait = seconds_since(start);

    platform::plot_pixel(5, 5, 15);
    shown_before = device.pictures_shown();
    start = Clock::now();
    // Once the wait has shown the pixel (ten seconds at most): the close would otherwise come
    // first on a busy machine.
    closer = std::thread([&device, shown_before] {
      for (int i = 0; i < 1000 && device.pictures_shown() == shown_before; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      SDL_Event ev{};
      ev.type = SDL_QUIT;
      SDL_PushEvent(&ev);
    });
    try {
      platform::wait_key_or_seconds(30);
    } catch (const platform::ProgramExit&) {
      close_wait = seconds_since(start);
      shown_at_close = device.pictures_shown();
      throw;
    }
  });
  presser.join();
  closer.join();
  EXPECT_EQ(status, 0);
  EXPECT_GT(key_wait, 0.1);
  EXPECT_LT(key_wait, 5);
  EXPECT_GT(close_wait, 0.3);
  EXPECT_LT(close_wait, 5);
  EXPECT_GT(shown_at_close, shown_before);
}

// Break or a close ends a pause far longer than it takes, and the game with status 0, as
// soon as it comes: the same in a wait for the player.
TEST(SdlEvents, BreakOrACloseEndsALongPauseAndAWaitForThePlayerAtOnce) {
  using Clock = std::chrono::steady_clock;
  struct Case {
    const char* what;
    void (*push)();
    void (*wait)();
  };
  const Case cases[] = {
      {"Break in a pause", [] { push_key_event(SDL_SCANCODE_PAUSE, KMOD_LCTRL); },
       [] { platform::delay_seconds(40); }},
      {"a close in a pause",
       [] {
         SDL_Event ev{};
         ev.type = SDL_QUIT;
         SDL_PushEvent(&ev);
       },
       [] { platform::delay_seconds(40); }},
      {"Break in a wait for a key", [] { push_key_event(SDL_SCANCODE_PAUSE, KMOD_LCTRL); },
       [] { platform::wait_key_or_seconds(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::thread breaker;
    double waited = -1;
    const int status = run_in_window([&](platform::SdlDevice&) {
      // Made once the game is well inside the wait; where a busy machine keeps the game from it
      // that long, the wait still ends at once.
      const auto start = Clock::now();
      breaker = std::thread([&c] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        c.push();
      });
      try {
        c.wait();
      } catch (const platform::ProgramExit&) {
        waited = std::chrono::duration<double>(Clock::now() - start).count();
        throw;
      }
    });
    breaker.join();
    EXPECT_EQ(status, 0);
    EXPECT_GT(waited, 0.2);
    EXPECT_LT(waited, 20);
  }
}

}  // namespace

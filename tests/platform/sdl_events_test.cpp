// The window's events reaching the game: keys, typed characters, the mouse, Pause and Break.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>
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
  ev.motion.x = x;
  ev.motion.y = y;
  SDL_PushEvent(&ev);
}

// The keys the game reads until `expected` have come (2 s at most), and any more that come in a
// short grace after: a key too many shows without waiting out the time-out.
std::vector<std::string> read_keys(std::size_t expected) {
  std::vector<std::string> keys;
  const auto take = [&] {
    for (std::string k; !(k = platform::read_key()).empty();) keys.push_back(k);
  };
  const double give_up = platform::steady_seconds() + 2;
  for (take(); keys.size() < expected && platform::steady_seconds() < give_up; take())
    platform::delay_seconds(0.01);
  const double grace_end = platform::steady_seconds() + 0.15;
  while (platform::steady_seconds() < grace_end) {
    platform::delay_seconds(0.01);
    take();
  }
  return keys;
}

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
    keys = read_keys(4);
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

// A click let go on the command bar just before the game moves the pointer onto the map, and a
// motion made then, reach the device after the game's record of the move: they were made before
// it, so the game's pointer stays where the game put it, with the button let go. What the hand
// does once the pointer has moved acts where it is done again.
TEST(SdlEvents, APointerMovedByTheGameStaysThereThroughEventsMadeBeforeTheMove) {
  std::vector<std::vector<int>> seen;
  std::vector<std::vector<int>> seen_after;
  const auto read_to_the_end = [] {
    while (platform::advance_mouse_event()) {
    }
    return std::vector<int>{platform::read_mouse_x(), platform::read_mouse_y(),
                            platform::read_mouse_button(1)};
  };
  const int status = run_in_window([&](platform::SdlDevice&) {
    for (int i = 0; i < 5; ++i) {
      push_button_event(SDL_BUTTON_LEFT, true, 100, 450);
      platform::delay_seconds(0.05);
      push_button_event(SDL_BUTTON_LEFT, false, 100, 450);
      push_motion_event(110, 452);
      platform::move_mouse_pointer(320, 160);
      platform::delay_seconds(0.1);
      seen.push_back(read_to_the_end());
      push_motion_event(200, 300);
      push_button_event(SDL_BUTTON_LEFT, true, 200, 300);
      // Until the game reads them, two seconds at most.
      std::vector<int> after = read_to_the_end();
      for (const double give_up = platform::steady_seconds() + 2;
           after != std::vector<int>{200, 300, -1} && platform::steady_seconds() < give_up;
           after = read_to_the_end())
        platform::delay_seconds(0.01);
      seen_after.push_back(after);
      push_button_event(SDL_BUTTON_LEFT, false, 200, 300);
      platform::delay_seconds(0.05);
    }
    push_key_event(SDL_SCANCODE_PAUSE, KMOD_LCTRL);  // Break
    for (;;) platform::delay_seconds(0.01);
  });
  EXPECT_EQ(status, 0);
  for (const auto& s : seen) EXPECT_EQ(s, (std::vector<int>{320, 160, 0}));
  for (const auto& s : seen_after) EXPECT_EQ(s, (std::vector<int>{200, 300, -1}));
}

// Button events added together, so that the device takes all of them or none in one pass.
void add_button_events(std::initializer_list<std::pair<bool, SDL_Point>> presses) {
  std::vector<SDL_Event> events;
  for (const auto& [down, at] : presses) {
    SDL_Event ev{};
    ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    ev.button.timestamp = SDL_GetTicks();
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.button.x = at.x;
    ev.button.y = at.y;
    events.push_back(ev);
  }
  SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, SDL_FIRSTEVENT,
                 SDL_LASTEVENT);
}

// The records the game reads up to the queue's end: x, y and the left button of each.
std::vector<std::vector<int>> read_records() {
  std::vector<std::vector<int>> records;
  while (platform::advance_mouse_event())
    records.push_back(
        {platform::read_mouse_x(), platform::read_mouse_y(), platform::read_mouse_button(1)});
  return records;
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
      for (int i = 0; i < 3; ++i) {
        read_records();
        if (c.let_go_before_the_move) {
          add_button_events({{true, {100, 450}}, {false, {100, 450}}});
          platform::move_mouse_pointer(320, 160);
        } else {
          // Behind the game's request: taken before the device has moved the pointer.
          platform::move_mouse_pointer(320, 160);
          add_button_events({{true, {100, 450}}});
        }
        platform::delay_seconds(0.1);
        std::vector<std::vector<int>> records = read_records();
        if (!c.let_go_before_the_move) {
          add_button_events({{false, {320, 160}}});
          platform::delay_seconds(0.1);
          for (const auto& r : read_records()) records.push_back(r);
        }
        taken.push_back(records);
        add_button_events({{true, {200, 300}}, {false, {200, 300}}});
        std::vector<std::vector<int>> later = read_records();
        // Until the game reads both, two seconds at most.
        for (const double give_up = platform::steady_seconds() + 2;
             later.size() < 2 && platform::steady_seconds() < give_up;) {
          platform::delay_seconds(0.01);
          for (const auto& r : read_records()) later.push_back(r);
        }
        after.push_back(later);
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
    keys = read_keys(1);
    platform::delay_seconds(0.1);
    for (std::string k; !(k = platform::read_key()).empty();) keys.push_back(k);
    platform::request_close();
    for (;;) platform::delay_seconds(0.01);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(keys, (std::vector<std::string>{std::string("\0H", 2)}));
}

// Events that waited before the window took them, added with the moments they were made.
void add_key_event(SDL_Scancode code, bool down, uint32_t at_ms) {
  SDL_Event ev{};
  ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  ev.key.timestamp = at_ms;
  ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  ev.key.keysym.scancode = code;
  ev.key.keysym.sym = SDL_GetKeyFromScancode(code);
  SDL_PeepEvents(&ev, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void add_text_event(const char* text, uint32_t at_ms) {
  SDL_Event ev{};
  ev.type = SDL_TEXTINPUT;
  ev.text.timestamp = at_ms;
  SDL_strlcpy(ev.text.text, text, sizeof ev.text.text);
  SDL_PeepEvents(&ev, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// The repeat follows the moments the key went down and up, not when the window took them.
TEST(SdlEvents, AKeyRepeatsForAsLongAsItWasHeldEvenWhenItsEventsAreTakenTogether) {
  std::vector<std::string> held_515, held_490, newer;
  const int status = run_in_window([&](platform::SdlDevice&) {
    while (SDL_GetTicks() < 1000) platform::delay_seconds(0.05);
    uint32_t now = SDL_GetTicks();
    add_key_event(SDL_SCANCODE_A, true, now - 600);
    add_text_event("a", now - 600);
    add_key_event(SDL_SCANCODE_A, false, now - 85);  // held 515 ms: one repeat
    held_515 = read_keys(2);
    now = SDL_GetTicks();
    add_key_event(SDL_SCANCODE_B, true, now - 600);
    add_text_event("b", now - 600);
    add_key_event(SDL_SCANCODE_B, false, now - 110);  // let go before its first repeat
    held_490 = read_keys(1);
    now = SDL_GetTicks();
    add_key_event(SDL_SCANCODE_C, true, now - 600);
    add_text_event("c", now - 600);
    add_key_event(SDL_SCANCODE_D, true, now - 85);  // c has repeated once by then
    add_text_event("d", now - 85);
    add_key_event(SDL_SCANCODE_D, false, now - 80);
    add_key_event(SDL_SCANCODE_C, false, now - 80);
    newer = read_keys(3);
    platform::end_program();
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(held_515, (std::vector<std::string>{"a", "a"}));
  EXPECT_EQ(held_490, (std::vector<std::string>{"b"}));
  EXPECT_EQ(newer, (std::vector<std::string>{"c", "c", "d"}));
}

// Pause is the key pressed last: the key held before it stops repeating, so its repeats cannot
// end the pause at once.
TEST(SdlEvents, PausePressedWhileAKeyIsHeldHaltsUntilAnotherKey) {
  double halted = 0;
  std::vector<std::string> keys;
  const int status = run_in_window([&](platform::SdlDevice&) {
    while (SDL_GetTicks() < 1000) platform::delay_seconds(0.05);
    const uint32_t now = SDL_GetTicks();
    add_key_event(SDL_SCANCODE_A, true, now - 400);  // held on: due to repeat in 100 ms
    add_text_event("a", now - 400);
    add_key_event(SDL_SCANCODE_PAUSE, true, now - 300);
    const double from = platform::steady_seconds();
    std::thread other([] {
      SDL_Delay(1000);
      add_key_event(SDL_SCANCODE_B, true, SDL_GetTicks());  // ends the pause, swallowed
      add_text_event("b", SDL_GetTicks());
      add_key_event(SDL_SCANCODE_B, false, SDL_GetTicks());
    });
    keys = read_keys(1);
    while (platform::steady_seconds() - from < 3 && platform::paused())
      platform::delay_seconds(0.01);  // the boundary halts here
    halted = platform::steady_seconds() - from;
    other.join();
    add_key_event(SDL_SCANCODE_A, false, SDL_GetTicks());
    for (std::string k; !(k = platform::read_key()).empty();) keys.push_back(k);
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
    presser = std::thread([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      push_key_event(SDL_SCANCODE_UP, 0);         // one press: a key that types no character,
      push_key_event(SDL_SCANCODE_UP, 0, false);  // released before it repeats
    });
    auto start = Clock::now();
    platform::wait_key_or_seconds(30);
    key_wait = seconds_since(start);

    platform::plot_pixel(5, 5, 15);
    shown_before = device.pictures_shown();
    closer = std::thread([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      SDL_Event ev{};
      ev.type = SDL_QUIT;
      SDL_PushEvent(&ev);
    });
    start = Clock::now();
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
      // Made once the game is well inside the wait.
      breaker = std::thread([&c] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        c.push();
      });
      const auto start = Clock::now();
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

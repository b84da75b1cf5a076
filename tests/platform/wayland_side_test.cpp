// The Wayland side's rules of the game's pointer beside the system pointer, driven by the events
// that SDL's Wayland driver hands on, on SDL's video driver that draws nowhere: the game's pointer
// goes where the compositor has the system pointer wherever the compositor does not hold it, with
// the hand's motion while it holds it, and where it held it as it shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/mouse.h"
#include "platform/sdl/wayland/wayland_side.h"
#include "platform/sdl/window_picture.h"

namespace {

using platform::WaylandSide;

// Where the compositor has the system pointer on the page as it comes onto the window, and where
// the hand's motion takes the game's pointer while the compositor holds it. SDL's own place of the
// pointer, left outside the window (by a change of mode), comes onto the window's edge.
constexpr SDL_Point kSystemPointer{100, 50};
constexpr SDL_Point kGameMove{320, 175};
constexpr SDL_Point kHandMotion{340, 470};
constexpr SDL_Point kWindowEdge{639, 175};

// What happens, in order, as the device hands it to the side and queues its records.
enum Step {
  press,       // a press on the window
  hide,        // the game hides the pointer
  game_move,   // the game moves its pointer to kGameMove
  motion,      // the hand moves the pointer to kHandMotion (held: the game's pointer alone)
  show,        // the game shows the pointer
  leave,       // the pointer leaves the window
  enter,       // SDL has the pointer come onto the window, at kWindowEdge
  off_window,  // SDL's motion to kWindowEdge, and the pointer's leave and a press at once after it
  hand_off,    // the hand's motion to kWindowEdge, and the pointer's leave
  own_enter,   // a release, and SDL's own enter at kWindowEdge after it, with its motion there
  off_at_release,  // a release, and SDL's motion to kWindowEdge and the pointer's leave after it
};

struct Case {
  const char* name;  // the case's name, after the test's
  const char* what;
  bool can_hold_and_confine;
  std::vector<Step> steps;
  SDL_Point game_pointer;  // the game's pointer at the end
};

const Case kCases[] = {
    {"HeldFromTheGamesMove",
     "held from the game's move, shown where the compositor held it",
     true,
     {press, hide, game_move, motion, show},
     kSystemPointer},
    {"HeldFromAPressAfterTheMove",
     "held from a press after the game's move, shown where the compositor held it",
     true,
     {hide, game_move, press, motion, show},
     kSystemPointer},
    // A hidden pointer not held goes with the system pointer: where the game moves it, it stays
    // where the system pointer is, and shows where the hand took it.
    {"NotHeldWithoutAPress",
     "not held: the window has had no press",
     true,
     {hide, game_move},
     kSystemPointer},
    {"NotHeldShownWhereTheHandWent",
     "not held, shown where the hand took it",
     true,
     {hide, game_move, motion, show},
     kHandMotion},
    {"LetGoAsThePointerLeft",
     "let go as the pointer left the window, shown where it went",
     true,
     {press, hide, game_move, leave, motion, show},
     kHandMotion},
    {"CompositorCannotHold",
     "a compositor that cannot hold",
     false,
     {press, hide, game_move},
     kSystemPointer},
    {"ShownPointerMoved",
     "the game's move of a shown pointer",
     true,
     {press, game_move},
     kSystemPointer},
    {"HandsMotionWhileHeld",
     "held: the hand's motion moves the game's pointer",
     true,
     {press, hide, game_move, motion},
     kHandMotion},
    // SDL's place of the pointer, which a change of mode left outside the window, comes onto its
    // edge as a press finds it there: SDL's motion there and the pointer's leave, the press, and
    // the pointer back. The press must act at the aim the game shows.
    {"TakenOffTheWindowWhileHeld",
     "held: SDL's motion as it takes its place of the pointer off the window, before a press",
     true,
     {press, hide, game_move, off_window, enter},
     kGameMove},
    // So where the compositor cannot hold the pointer and says nothing of it after a change of
    // mode until the hand moves: the press acts where the game's pointer shows.
    {"TakenOffTheWindowCompositorCannotHold",
     "a compositor that cannot hold: SDL's motion as it takes its place of the pointer off the "
     "window, before a press",
     false,
     {press, hide, game_move, off_window},
     kSystemPointer},
    {"HandOffTheWindowNotHeld",
     "not held: the hand's motion off the window",
     true,
     {hide, game_move, hand_off},
     kWindowEdge},
    // A compositor that tells nothing after a change of mode (nested mutter) leaves SDL's place
    // beyond the window's edge: SDL finds it there as the press is let go, with its motion onto
    // the edge and its leave after the release. The click must act where the game's pointer
    // shows, and the game's pointer stay there.
    {"TakenOffTheWindowAtAReleaseCompositorCannotHold",
     "a compositor that cannot hold: SDL's motion as it takes its place of the pointer off the "
     "window, after a release",
     false,
     {hide, game_move, press, off_at_release},
     kSystemPointer},
    {"TakenOffTheWindowAtAReleaseWhileHeld",
     "held: SDL's motion as it takes its place of the pointer off the window, after a release",
     true,
     {press, hide, game_move, off_at_release},
     kGameMove},
    // The compositor's pointer, held, lies off the window after a change of mode, and it lets go
    // of it with a leave as the pointer shows: SDL's stale place, which its own motion and enter
    // at a click brought onto the window's edge, is no place of the compositor's pointer, and the
    // next take-up's move leaves the game's pointer on the steering point.
    {"OwnMotionAndEnterFromAStalePlace",
     "held: SDL's own motion and enter at a click, from its stale place, then the pointer shown "
     "and the next take-up",
     true,
     {press, hide, game_move, off_window, own_enter, show, leave, hide, game_move},
     kGameMove},
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

class WaylandSideTest : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_ShowCursor(SDL_ENABLE);
    platform::reset_mouse();
  }
  void TearDown() override {
    SDL_ShowCursor(SDL_ENABLE);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    platform::reset_mouse();
  }

  // The game queues the record of its move as it asks the device, which has the side carry it
  // out later, on its own thread.
  static void game_moves(WaylandSide& side) {
    platform::queue_mouse_place(kGameMove.x, kGameMove.y);
    side.move_pointer(kGameMove, true);
  }
  // The pointer's motion to `at`, as SDL hands it to the side and the device queues it where the
  // side says the game's pointer goes with it.
  static void moves_to(WaylandSide& side, SDL_Point at) {
    SDL_Event ev{};
    ev.motion.type = SDL_MOUSEMOTION;
    ev.motion.x = at.x;
    ev.motion.y = at.y;
    if (side.motion(ev.motion)) platform::queue_mouse_motion(at.x, at.y, 0, 0);
    side.taken(ev);
  }
  static void window_event(WaylandSide& side, SDL_WindowEventID event) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = event;
    side.taken(ev);
  }
  // A press, queued where the side says it acts.
  static void presses(WaylandSide& side) {
    SDL_MouseButtonEvent button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button = SDL_BUTTON_LEFT;
    const WaylandSide::Button taken = side.button(button);
    platform::queue_mouse_button(platform::kMouseLeft, true, taken.at.x, taken.at.y);
  }
  static void releases(WaylandSide& side) {
    SDL_Event ev{};
    ev.button.type = SDL_MOUSEBUTTONUP;
    ev.button.button = SDL_BUTTON_LEFT;
    const WaylandSide::Button taken = side.button(ev.button);
    platform::queue_mouse_button(platform::kMouseLeft, false, taken.at.x, taken.at.y);
    side.taken(ev);
  }

  platform::WindowPicture picture_;
};

TEST_P(WaylandSideTest, GamePointerFollowsTheSystemPointerWhereverItIsNotHeld) {
  const Case& c = GetParam();
  WaylandSide side(
      picture_, [] {}, c.can_hold_and_confine);
  // The compositor says where its pointer lies as it comes onto the window, with a motion of its
  // own.
  side.entered(kSystemPointer);
  moves_to(side, kSystemPointer);
  for (const Step step : c.steps) {
    switch (step) {
      case press:
        presses(side);
        break;
      case hide:
        SDL_ShowCursor(SDL_DISABLE);
        break;
      case game_move:
        game_moves(side);
        break;
      case motion:
        moves_to(side, kHandMotion);
        break;
      case show:
        SDL_ShowCursor(SDL_ENABLE);
        side.pointer_shown();
        break;
      case leave:
        window_event(side, SDL_WINDOWEVENT_LEAVE);
        break;
      case enter:
        // The device puts the pointer back onto the game's pointer where the side says so.
        if (side.entered(kWindowEdge)) side.move_pointer(platform::game_pointer(), false);
        break;
      case own_enter:
        releases(side);
        if (side.entered(kWindowEdge)) side.move_pointer(platform::game_pointer(), false);
        window_event(side, SDL_WINDOWEVENT_ENTER);
        moves_to(side, kWindowEdge);
        break;
      case off_at_release: {
        releases(side);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = SDL_WINDOWEVENT_LEAVE;
        ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
        moves_to(side, kWindowEdge);
        ASSERT_EQ(SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT), 1);
        side.taken(ev);
        break;
      }
      case off_window:
      case hand_off: {
        // SDL queues the leave behind the motion (and its press after that), and hands on all.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = SDL_WINDOWEVENT_LEAVE;
        ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
        SDL_Event press_ev{};
        press_ev.button.type = SDL_MOUSEBUTTONDOWN;
        press_ev.button.button = SDL_BUTTON_LEFT;
        if (step == off_window) {
          ASSERT_EQ(SDL_PushEvent(&press_ev), 1) << SDL_GetError();
        }
        moves_to(side, kWindowEdge);
        ASSERT_EQ(SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT), 1);
        side.taken(ev);
        if (step == off_window) {
          SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
          presses(side);
        }
        break;
      }
    }
  }
  const platform::MouseEvent at = platform::newest_mouse_event();
  EXPECT_EQ(at.x, c.game_pointer.x) << c.what;
  EXPECT_EQ(at.y, c.game_pointer.y) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Steps, WaylandSideTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Where the pointer lies after a change of mode: where it stood as the game last left that mode,
// while no hand has moved it since; the compositor's word on where it lies on the window (until
// the window has taken its size in the new mode and the first motion after, or as it comes onto
// the window) is no hand's.
#include "platform/sdl/wayland/pointer_across_modes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::PointerAcrossModes;

// What happens, in order. Into full screen the window's size is the new mode's only where it is the
// screen's; in a window any size is, the screen's too (a tile over the whole screen).
enum Move { left_full_screen, left_window, size_of_window, size_of_full_screen, entered, moved };

struct Trip {
  const char* what;
  std::vector<Move> moves;
  bool full_screen;                // the mode come back to
  std::optional<SDL_Point> place;  // where the pointer stands there
};

constexpr SDL_Point kInFullScreen{533, 470};
constexpr SDL_Point kInWindow{318, 286};
constexpr PointerAcrossModes::Size kWindowSize{640, 480};
constexpr PointerAcrossModes::Size kFullScreenSize{1280, 1024};

const Trip kTrips[] = {
    {"never left", {}, true, std::nullopt},
    {"back with a still hand",
     {left_full_screen, size_of_window, left_window, size_of_full_screen},
     true,
     kInFullScreen},
    {"the compositor's word as the window takes its new size",
     {left_full_screen, moved, size_of_window, moved, left_window},
     true,
     kInFullScreen},
    // A busy compositor gave the new size seconds after the change; a motion from before that
    // tells nothing of the hand either.
    {"the compositor's word long after the change",
     {left_full_screen, moved, moved, size_of_window, moved, left_window},
     true,
     kInFullScreen},
    {"a size event of the window's size into full screen is not the new size's",
     {left_window, size_of_window, moved, size_of_full_screen, moved, left_full_screen},
     false,
     kInWindow},
    // A tile over the whole screen has the screen's size before the game first goes into full
    // screen, and keeps it in both modes: no other size ever comes.
    {"the hand moved in full screen of the tile's size",
     {size_of_full_screen, left_window, size_of_full_screen, moved, moved, left_full_screen},
     false,
     std::nullopt},
    {"the hand moved in a tile of the screen's size",
     {left_full_screen, size_of_full_screen, moved, moved, left_window, size_of_full_screen},
     true,
     std::nullopt},
    {"back into a tile of the screen's size with a still hand",
     {left_full_screen, size_of_full_screen, left_window, size_of_full_screen},
     true,
     kInFullScreen},
    {"its word as the pointer comes onto the window",
     {left_full_screen, size_of_window, entered, moved, left_window},
     true,
     kInFullScreen},
    // The pointer came onto the window as it changed mode: the compositor's word comes only once
    // the window has taken its new size, and a motion before then tells nothing of the hand.
    {"an enter before the new size",
     {left_full_screen, entered, moved, size_of_window, moved, left_window},
     true,
     kInFullScreen},
    {"its word as the pointer comes on after the new size",
     {left_full_screen, size_of_window, moved, entered, moved, left_window},
     true,
     kInFullScreen},
    {"the window's place kept too",
     {left_window, size_of_full_screen, moved, left_full_screen},
     false,
     kInWindow},
    {"the hand moved in the other mode",
     {left_full_screen, size_of_window, moved, moved, left_window},
     true,
     std::nullopt},
    {"the hand moved after the word on coming in",
     {left_full_screen, size_of_window, entered, moved, moved, left_window},
     true,
     std::nullopt},
    {"left again after the hand moved",
     {left_full_screen, size_of_window, moved, moved, left_window, left_full_screen},
     true,
     kInFullScreen},
};

// Plays the moves on `across`; returns what the last motion said: whether it was the
// compositor's word on where its pointer lies.
bool play(PointerAcrossModes& across, const std::vector<Move>& moves) {
  bool word = false;
  for (const Move move : moves) {
    switch (move) {
      case left_full_screen:
        across.leave(true, kInFullScreen, kFullScreenSize);
        break;
      case left_window:
        across.leave(false, kInWindow, kFullScreenSize);
        break;
      case size_of_window:
        across.size_taken(kWindowSize);
        break;
      case size_of_full_screen:
        across.size_taken(kFullScreenSize);
        break;
      case entered:
        across.enter();
        break;
      case moved:
        word = across.motion();
        break;
    }
  }
  return word;
}

TEST(PointerAcrossModes, StandsWhereItWasLeftWhileNoHandMovesIt) {
  for (const Trip& trip : kTrips) {
    PointerAcrossModes across;
    play(across, trip.moves);
    const auto place = across.back_in(trip.full_screen);
    ASSERT_EQ(place.has_value(), trip.place.has_value()) << trip.what;
    if (place) {
      EXPECT_EQ(place->x, trip.place->x) << trip.what;
      EXPECT_EQ(place->y, trip.place->y) << trip.what;
    }
  }
}

// A compositor that holds the pointer through a change of mode may tell where it holds it on the
// window in its new size, with a motion no hand made: the side takes that motion as the pointer's
// place, where the game's pointer goes as the hold ends, and the hand's motions after it as none.
struct Said {
  const char* what;
  std::vector<Move> moves;
  bool word;  // what the last motion was
};

const Said kSaid[] = {
    {"a hand's motion with no change of mode", {moved}, false},
    {"the word as the window takes its new size", {left_full_screen, size_of_window, moved}, true},
    {"a motion before the new size", {left_full_screen, moved}, true},
    {"the hand's motion after the word", {left_full_screen, size_of_window, moved, moved}, false},
    {"the word as the pointer comes onto the window",
     {left_full_screen, size_of_window, moved, moved, entered, moved},
     true},
    {"motions after a size event of the window's size into full screen",
     {left_window, size_of_window, moved, moved},
     true},
    {"the hand's motion after the word in a tile of the screen's size",
     {left_full_screen, size_of_full_screen, moved, moved},
     false},
};

TEST(PointerAcrossModes, TellsTheCompositorsWordFromTheHandsMotion) {
  for (const Said& said : kSaid) {
    PointerAcrossModes across;
    EXPECT_EQ(play(across, said.moves), said.word) << said.what;
  }
}

}  // namespace

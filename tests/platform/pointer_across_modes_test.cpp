// Where the pointer lies after a change of mode: where it stood as the game last left that mode,
// while no hand has moved it since; the compositor's word on where it lies on the window (in the
// first second after the change, or as it comes onto the window) is no hand's.
#include "platform/sdl/pointer_across_modes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::PointerAcrossModes;

// What happens, each at its time in milliseconds.
enum Move { left_full_screen, left_window, entered, moved };
struct Timed {
  Move move;
  unsigned ms;
};

struct Trip {
  const char* what;
  std::vector<Timed> moves;
  bool full_screen;                                // the mode come back to
  std::optional<PointerAcrossModes::Point> place;  // where the pointer stands there
};

constexpr PointerAcrossModes::Point kInFullScreen{533, 470};
constexpr PointerAcrossModes::Point kInWindow{318, 286};

const Trip kTrips[] = {
    {"never left", {}, true, std::nullopt},
    {"back with a still hand", {{left_full_screen, 100}, {left_window, 3000}}, true, kInFullScreen},
    {"the compositor's word just after the change",
     {{left_full_screen, 100}, {moved, 150}, {moved, 1050}, {left_window, 3000}},
     true,
     kInFullScreen},
    {"its word as the pointer comes onto the window",
     {{left_full_screen, 100}, {entered, 2000}, {moved, 2000}, {left_window, 3000}},
     true,
     kInFullScreen},
    {"the window's place kept too",
     {{left_window, 100}, {left_full_screen, 3000}},
     false,
     kInWindow},
    {"the hand moved in the other mode",
     {{left_full_screen, 100}, {moved, 1200}, {left_window, 3000}},
     true,
     std::nullopt},
    {"the hand moved after the word on coming in",
     {{left_full_screen, 100}, {entered, 2000}, {moved, 2000}, {moved, 2100}, {left_window, 3000}},
     true,
     std::nullopt},
    {"left again after the hand moved",
     {{left_full_screen, 100}, {moved, 1200}, {left_window, 3000}, {left_full_screen, 5000}},
     true,
     kInFullScreen},
};

TEST(PointerAcrossModes, StandsWhereItWasLeftWhileNoHandMovesIt) {
  for (const Trip& trip : kTrips) {
    PointerAcrossModes across;
    for (const Timed& timed : trip.moves) {
      switch (timed.move) {
        case left_full_screen:
          across.leave(true, kInFullScreen, timed.ms);
          break;
        case left_window:
          across.leave(false, kInWindow, timed.ms);
          break;
        case entered:
          across.enter();
          break;
        case moved:
          across.motion(timed.ms);
          break;
      }
    }
    const auto place = across.back_in(trip.full_screen);
    ASSERT_EQ(place.has_value(), trip.place.has_value()) << trip.what;
    if (place) {
      EXPECT_EQ(place->x, trip.place->x) << trip.what;
      EXPECT_EQ(place->y, trip.place->y) << trip.what;
    }
  }
}

}  // namespace

// Whether a move of the pointer took on X, and whether an X server's compositor follows one, told
// from the server's word before and after the move.
#include <gtest/gtest.h>

#include <optional>

// After the framework: Xlib's headers define names such as None and Bool as macros.
#include "platform/sdl/x/x_pointer.h"

namespace {

constexpr SDL_Point kWindow{640, 480};

struct FollowCase {
  const char* what;
  bool hidden;
  bool over;
  std::optional<SDL_Point> now;
  bool follows;
};

const FollowCase kFollowCases[] = {
    {"hidden, over the window, on it", true, true, SDL_Point{320, 200}, true},
    {"on the window's last point", true, true, SDL_Point{639, 479}, true},
    // The hand-out in a window shows the system pointer.
    {"shown", false, true, SDL_Point{320, 200}, false},
    // The compositor has the pointer on no window of the server's, or over another client's.
    {"hidden, over no window of the game's", true, false, SDL_Point{320, 200}, false},
    // Into a smaller window the pointer may fall off it before the compositor says it left.
    {"hidden, over the window by the last word, but off it", true, true, SDL_Point{-132, -84},
     false},
    {"just past the window's right edge", true, true, SDL_Point{640, 200}, false},
    {"just below the window", true, true, SDL_Point{320, 480}, false},
    {"on another screen", true, true, std::nullopt, false},
};

TEST(XPointer, TheCompositorFollowsAMoveOnlyOfAHiddenPointerOverTheWindow) {
  for (const FollowCase& c : kFollowCases)
    EXPECT_EQ(platform::compositor_follows_move(c.hidden, c.over, c.now, kWindow), c.follows)
        << c.what;
}

struct TookCase {
  const char* what;
  std::optional<SDL_Point> now;
  bool took;
};

const TookCase kTookCases[] = {
    {"on the window", SDL_Point{12, 400}, true},
    {"on its first point", SDL_Point{0, 0}, true},
    {"off it to the left", SDL_Point{-1, 10}, false},
    {"off it above", SDL_Point{10, -1}, false},
    {"off it to the right", SDL_Point{640, 10}, false},
    {"off it below", SDL_Point{10, 480}, false},
    // Nothing to check by: taken as made.
    {"the pointer on another screen", std::nullopt, true},
};

TEST(XPointer, AMoveTookOnlyWhereTheServerHasThePointerOnTheWindowAfterIt) {
  for (const TookCase& c : kTookCases)
    EXPECT_EQ(platform::x_move_took(c.now, kWindow), c.took) << c.what;
}

}  // namespace

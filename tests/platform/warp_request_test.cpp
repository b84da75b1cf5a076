// The game's request to move the pointer, handed whole from the game thread to the main thread.
#include "platform/sdl/warp_request.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::WarpRequest;

struct Case {
  const char* what;
  std::vector<SDL_Point> asked;  // in turn; the newest is the one carried out
};

const Case kCases[] = {
    {"the page's first corner", {{0, 0}}},
    {"the page's last corner", {{639, 479}}},
    {"the largest point a word holds", {{1023, 1023}}},
    {"a point of two coordinates that differ", {{5, 300}}},
    {"the newest of two", {{100, 200}, {0, 0}}},
};

TEST(WarpRequest, TheNewestPointAskedIsTakenOnceAndWhole) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    WarpRequest request;
    EXPECT_FALSE(request.asked());
    EXPECT_FALSE(request.take().has_value());
    for (const SDL_Point& p : c.asked) request.ask(p.x, p.y);
    EXPECT_TRUE(request.asked());
    const auto taken = request.take();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->x, c.asked.back().x);
    EXPECT_EQ(taken->y, c.asked.back().y);
    EXPECT_FALSE(request.asked());
    EXPECT_FALSE(request.take().has_value());
  }
}

}  // namespace

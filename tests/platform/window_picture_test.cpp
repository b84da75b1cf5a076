// The page's picture on the window: its letterboxed place, the points through it, and the bounds
// that keep the pointer to it in full screen, on SDL's dummy video driver.
#include "platform/sdl/window_picture.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/environment_setting.h"

namespace {

using testing_support::Setting;

// A window of SDL's dummy driver with the device's renderer's logical size.
class SdlWindowPicture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("picture", 0, 0, 640, 480, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    SDL_RenderSetLogicalSize(renderer_, 640, 480);
    picture_.attach(window_, renderer_);
  }
  void TearDown() override {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  // The renderer takes the window's new size from its event.
  void resize(int w, int h) {
    SDL_SetWindowSize(window_, w, h);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_RenderSetLogicalSize(renderer_, 640, 480);
  }

  Setting driver_{"SDL_VIDEODRIVER", "dummy"};
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  platform::WindowPicture picture_;
};

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
  return SDL_RectEquals(&a, &b) == SDL_TRUE;
}

// The picture keeps the page's shape in the middle of the window, with bands beside it or above
// and below; a page point goes to the window and back whole, and a window point on a band belongs
// to the nearest page point.
struct PictureCase {
  int w, h;
  SDL_Rect picture;
  SDL_Point band_point;  // a window point on a band, or the window's corner where none is
  SDL_Point band_page;   // its nearest page point
};

const PictureCase kPictureCases[] = {
    {640, 480, {0, 0, 640, 480}, {0, 0}, {0, 0}},
    {1280, 960, {0, 0, 1280, 960}, {1279, 959}, {639, 479}},
    {1280, 480, {320, 0, 640, 480}, {10, 200}, {0, 200}},
    {640, 960, {0, 240, 640, 480}, {100, 950}, {100, 479}},
};

TEST_F(SdlWindowPicture, LiesLetterboxedAndTakesPointsThereAndBack) {
  for (const PictureCase& c : kPictureCases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    resize(c.w, c.h);
    EXPECT_TRUE(picture_.picture() == c.picture);
    for (const SDL_Point page : {SDL_Point{0, 0}, SDL_Point{639, 479}, SDL_Point{320, 137}}) {
      const SDL_Point there = picture_.window_point(page);
      const SDL_Point back = picture_.page_point(there.x, there.y);
      EXPECT_EQ(back.x, page.x);
      EXPECT_EQ(back.y, page.y);
    }
    const SDL_Point nearest = picture_.page_point(c.band_point.x, c.band_point.y);
    EXPECT_EQ(nearest.x, c.band_page.x);
    EXPECT_EQ(nearest.y, c.band_page.y);
  }
}

// In full screen the bounds are set, to the whole of the dummy driver's desktop (1024x768, of the
// page's shape, where the picture fills it); in a window there are none, whatever bounds stood.
// The bands beside a picture on a desktop of another shape stay out of the bounds by
// XWideWindow.TheBoundsAreThePictureInFullScreenAlone and
// WaylandWideWindow.TheBoundsWaitForTheCompositorsPointerOnThePicture.
TEST_F(SdlWindowPicture, SetsTheBoundsToTheDesktopInFullScreenAndLiftsThemInAWindow) {
  picture_.keep_pointer_to({1, 2, 3, 4});
  ASSERT_FALSE(picture_.full_screen_shown());
  picture_.keep_pointer_to_picture();
  EXPECT_EQ(picture_.bounds(), std::nullopt);
  ASSERT_EQ(SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP), 0) << SDL_GetError();
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  ASSERT_TRUE(picture_.full_screen_shown());
  picture_.keep_pointer_to_picture();
  const std::optional<SDL_Rect> bounds = picture_.bounds();
  ASSERT_TRUE(bounds.has_value());
  EXPECT_TRUE(*bounds == (SDL_Rect{0, 0, 1024, 768}))
      << bounds->x << "," << bounds->y << " " << bounds->w << "x" << bounds->h;
  picture_.lift_bounds();
  EXPECT_FALSE(picture_.bounds_set());
}

}  // namespace

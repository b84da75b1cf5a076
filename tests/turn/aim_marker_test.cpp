// The aim marker against the click on the world map's coasts: the X mark stands exactly where a
// left click is refused, the cross-hair where it steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/screen_setup.h"
#include "order_loop_fixture.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "setup/map_choice.h"
#include "turn/order_loop.h"

namespace {

using namespace game;

class AimMarkerTest : public turn_test::OrderLoopTest {
 protected:
  // The built-in world, chosen as a player chooses it: Esc at the instructions, Enter at the
  // map question.
  void SetUp() override {
    OrderLoopTest::SetUp();
    device.at(0.1, [] {
      if (platform::current_screen() != game::screen_image)
        platform::push_key(platform::plain_key(27));
    });
    prepare_screen();
    device.line_at(0.5, "");
    choose_map();
  }

  struct Outcome {
    bool x_mark;
    bool refused;  // the click left the army where it stood
    int aim_x, aim_y;
  };

  // The army at (x, y), the pointer `dx`, `dy` from the steering point, one left click there:
  // what the marker of the clicked pass showed and what the move check made of the click.
  Outcome click(float x, float y, int dx, int dy) {
    act(kind::army, 0, x, y);
    device.mouse_move_at(device.now() + 0.01, 320 + dx, 160 + dy);
    device.click_at(device.now() + 0.1, 1);
    EXPECT_EQ(run_order_loop(), Next::MoveCheck);
    Outcome out{pointer_shape == x_mark_shape, false, static_cast<int>(aim_x),
                static_cast<int>(aim_y)};
    const Next next = check_and_commit_move();
    out.refused = next == Next::Orders && units(1, kind::army, 0, unit_field::x) == x &&
                  units(1, kind::army, 0, unit_field::y) == y;
    return out;
  }
};

// The army on the southern tip of Africa, where the sea lies west and south of the land, aimed
// 70 pixels left and up of the steering point, steps nine pixels off on each axis. The path's
// samples, one at every whole pixel of distance, stop a pixel short of the aim point: on the
// land, while the aim point itself lies on the sea, so the cross-hair stood where the click was
// refused. Other directions and lengths, and the land inland of the tip, are clicked as well.
TEST_F(AimMarkerTest, OnTheSouthernTipOfAfricaTheMarkerShowsWhatTheClickDoes) {
  ASSERT_EQ(terrain(350, 278), 8);  // the tip: sea to its south and west
  ASSERT_EQ(terrain(350, 279), 1);
  ASSERT_EQ(terrain(347, 278), 1);
  const int offsets[][2] = {{-70, -70}, {-70, 0}, {-70, 70}, {0, -70},     {0, 70},
                            {70, -70},  {70, 0},  {70, 70},  {-100, -100}, {-100, -30}};
  std::vector<std::string> disagreements;
  int refused = 0, stepped = 0;
  // Every other point of the tip each way: (350, 272), where city 16 stands, among them.
  for (int y = 262; y <= 278; y += 2) {
    for (int x = 340; x <= 372; x += 2) {
      if (terrain(x, y) != 8) continue;
      for (const auto& o : offsets) {
        const Outcome got = click(static_cast<float>(x), static_cast<float>(y), o[0], o[1]);
        (got.refused ? refused : stepped) += 1;
        if (got.x_mark != got.refused && disagreements.size() < 8)
          disagreements.push_back("army at " + std::to_string(x) + "," + std::to_string(y) +
                                  ", pointer " + std::to_string(o[0]) + "," + std::to_string(o[1]) +
                                  " off the steering point: aim " + std::to_string(got.aim_x) +
                                  "," + std::to_string(got.aim_y) +
                                  (got.x_mark ? ", the X mark" : ", the cross-hair") +
                                  (got.refused ? ", the click refused" : ", the click stepped"));
      }
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(stepped, 0);
  for (const std::string& d : disagreements) ADD_FAILURE() << d;
}

}  // namespace

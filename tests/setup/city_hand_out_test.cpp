// The city hand-out: the city under the pointer, clicks, passing the pointer on, and the
// starting orders.
#include <string>

#include "dialog_fixture.h"
#include "setup/new_game.h"
#include "support/pass_clock.h"

namespace {

using namespace game;

class CityHandOutTest : public setup_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    empire_count = 2;
    empire_name(1) = "Ann ";
    empire_color(1) = 4;
    empire_name(2) = "Bob ";
    empire_color(2) = 9;
    draw_color = 2;
  }

  static int x_of(int city) { return static_cast<int>(cities(city, city_field::x)); }
  static int y_of(int city) { return static_cast<int>(cities(city, city_field::y)); }

  // The pointer `dx` pixels right of the city, then a click of `button` 0.1 s later.
  void click_city(double t, int city, int button, int dx = 3) {
    device.mouse_move_at(t, x_of(city) + dx, y_of(city));
    device.click_at(t + 0.1, button);
  }

  int tones_of(const std::string& detail) const {
    int n = 0;
    for (const auto& r : device.records_of("tone")) n += r.detail == detail;
    return n;
  }
};

TEST_F(CityHandOutTest, ThePointerIsOnTheHighestNumberedCityWithinTwelvePixels) {
  // City 6 by itself; a second city put 5 pixels left of it with a lower number.
  const float x = cities(6, city_field::x), y = cities(6, city_field::y);
  cities(2, city_field::x) = x - 5;
  cities(2, city_field::y) = y;
  struct Case {
    float dx, dy;
    float pointed;
  } cases[] = {
      {11, 0, 6},
      {12, 0, 0},
      {8, 8, 6},
      {9, 8, 0},
      {0, -11, 6},
      // Nearer to city 2, yet city 6 has the higher number.
      {-6, 0, 6},
      {-16, 0, 2},
      {-17, 0, 0},
  };
  for (const Case& c : cases) {
    mouse_x = x + c.dx;
    mouse_y = y + c.dy;
    find_pointed_city();
    EXPECT_EQ(pointed_city, c.pointed) << c.dx << "," << c.dy;
  }
}

TEST_F(CityHandOutTest, ClicksGiveAndTakeCitiesAndSpacePassesThePointerOn) {
  cities(30, city_field::x) = 0;  // taken out of play by the city count
  cities(30, city_field::y) = 0;

  click_city(0.1, 3, 1);  // Ann takes Norad
  device.at(0.35, [this] {
    // The ring in Ann's colour around the pointer, and the city's name under it.
    EXPECT_EQ(pixel(0, x_of(3) + 3 + 12, y_of(3)), 4);
    EXPECT_EQ(text_at(0, 23, 1, 6), "Norad ");
    EXPECT_EQ(glyph_color(0, 23, 1), 4);
  });
  click_city(0.4, 6, 1);  // and LA
  device.key_at(0.7, platform::plain_key(32));
  device.at(1.05, [this] { EXPECT_EQ(text_at(0, 25, 1, 18), "Bob  Point & Click"); });
  click_city(1.1, 3, 1);  // Bob takes Norad from Ann
  click_city(1.4, 6, 2);  // and makes LA neutral
  device.mouse_move_at(1.7, 3, 4);
  device.click_at(1.8, 1);  // on the removed city at the corner: nothing
  device.at(1.95, [this] { EXPECT_EQ(text_at(0, 23, 1, 5), "N.Z. "); });
  device.mouse_move_at(2.0, 200, 340);
  device.at(2.05, [this] { EXPECT_EQ(text_at(0, 23, 1, 26), std::string(26, ' ')); });
  // A click and space read in the same pass: the key wins, the pointer goes back to Ann.
  device.mouse_move_at(2.1, x_of(1) + 2, y_of(1));
  device.click_at(2.2, 1);
  device.key_at(2.25, platform::plain_key(32));
  device.at(2.6, [this] {
    EXPECT_EQ(text_at(3, 25, 1, 18), "Ann  Point & Click");
    EXPECT_EQ(text_at(3, 24, 1, 33), "[space] defers, [Enter] completes");
  });
  device.key_at(2.7, platform::plain_key(13));

  hand_out_cities();

  EXPECT_TRUE(device.script_done());
  EXPECT_EQ(cities(3, city_field::owner), 2);
  EXPECT_EQ(cities(6, city_field::owner), 0);
  EXPECT_EQ(cities(30, city_field::owner), 0);
  EXPECT_EQ(cities(1, city_field::owner), 0);
  EXPECT_EQ(tones_of("500 Hz 1 ticks"), 3);
  EXPECT_EQ(tones_of("783.99 Hz 0.2 s"), 3);  // space, space, Enter
  EXPECT_EQ(acting_empire, 1);
  EXPECT_EQ(draw_color, 4);
  // Only the city still owned starts on an army.
  for (int c = 1; c <= 30; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(cities(c, city_field::order_kind), c == 3 ? 1 : 0);
    EXPECT_EQ(cities(c, city_field::required), c == 3 ? 2 : 0);
    EXPECT_EQ(cities(c, city_field::progress), 0);
  }
}

// A quick click comes in whole while the game sleeps, so no input arrives during the pass that
// takes it: the city's new colour must still show at once, not after the next nap. A click that
// changes no owner, and a pass with no input at all, leave the game asleep.
TEST_F(CityHandOutTest, AClickThatChangesACityIsDrawnBeforeTheGameSleepsAgain) {
  struct Case {
    const char* name;
    int button;
    float owner_before;
    int color_after;
    int passes_after_click;  // within 0.9 s of it
  } cases[] = {
      {"Ann takes a neutral city", 1, 0, 4, 2},        {"Ann takes Bob's city", 1, 2, 4, 2},
      {"Ann makes Bob's city neutral", 2, 2, 2, 2},    {"Ann clicks her own city", 1, 1, 4, 1},
      {"Ann right-clicks a neutral city", 2, 0, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cities(7, city_field::owner) = c.owner_before;
    const double t = device.now();
    device.mouse_move_at(t + 0.1, x_of(7) + 3, y_of(7));
    // Press and release in one moment, long after the pointer came to rest.
    device.mouse_button_at(t + 1.5, c.button, true);
    device.mouse_button_at(t + 1.5, c.button, false);
    int color_soon = -1;
    device.at(t + 1.7, [&] { color_soon = pixel(0, x_of(7), y_of(7)); });
    const testing_support::PassClock after_click(device, "city hand-out", t + 1.45, t + 2.4);
    const testing_support::PassClock idle(device, "city hand-out", t + 3, t + 7);
    device.key_at(t + 7.5, platform::plain_key(13));
    hand_out_cities();
    EXPECT_EQ(color_soon, c.color_after);
    EXPECT_EQ(after_click.passes(), c.passes_after_click);
    EXPECT_GE(idle.seconds_per_pass(), 0.9);
  }
}

TEST_F(CityHandOutTest, EnterAtOnceOrdersArmiesInTheCitiesAlreadyOwned) {
  cities(5, city_field::owner) = 1;
  cities(9, city_field::owner) = 2;
  cities(9, city_field::progress) = 1;
  device.key_at(0.1, platform::plain_key(13));
  hand_out_cities();
  for (int c = 1; c <= 30; ++c) {
    const bool owned = c == 5 || c == 9;
    EXPECT_EQ(cities(c, city_field::order_kind), owned ? 1 : 0) << c;
    EXPECT_EQ(cities(c, city_field::required), owned ? 2 : 0) << c;
  }
  EXPECT_EQ(cities(9, city_field::progress), 1);
}

TEST_F(CityHandOutTest, WithOneEmpireSpaceGivesThePointerBackToIt) {
  empire_count = 1;
  device.key_at(0.1, platform::plain_key(32));
  click_city(0.3, 4, 1);
  device.key_at(0.6, platform::plain_key(13));
  hand_out_cities();
  EXPECT_EQ(cities(4, city_field::owner), 1);
  EXPECT_EQ(tones_of("783.99 Hz 0.2 s"), 2);
}

TEST_F(CityHandOutTest, AComputerEmpiresPointerInTheCommandBarRaisesNoError) {
  empire_name(1) = "Bob.";
  acting_number = 25;  // the last city the default deal drew
  device.mouse_move_at(0.1, 300, 440);
  device.mouse_move_at(0.3, 300, 200);
  click_city(0.5, 4, 1);
  device.key_at(0.9, platform::plain_key(13));
  hand_out_cities();
  EXPECT_TRUE(device.records_of("box").empty());
  EXPECT_EQ(cities(4, city_field::owner), 1);
}

}  // namespace

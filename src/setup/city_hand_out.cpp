// The dialog's city hand-out: the empires take the pointer in turn and give themselves cities.
#include <string>
#include <utility>

#include "display/city_layer.h"
#include "display/messages.h"
#include "display/sounds.h"
#include "platform/device.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/tones.h"
#include "setup/new_game.h"
#include "state/game_delay.h"
#include "state/game_state.h"
#include "turn/keys.h"
#include "turn/pointer.h"

namespace game {

namespace {

// A city is under the pointer when it lies closer than this, in map pixels; the ring shows it.
constexpr float kReach = 12;
constexpr float kSpace = 32;
constexpr float kEnter = 13;

// A pass that changed a city's owner ends with `Redraw`: it drew the city layer before the
// click, so only the next pass shows the city in its new colour.
enum class PassEnd { Unchanged, Redraw, NextEmpire, Finish };

void show_on_all_pages(std::string text, float code) {
  message_text = std::move(text);
  message_code = code;
  show_message_on_all_pages();
}

void take_pointed_city() {
  // A city taken out of play at the start lies at (0, 0) and stays out of play.
  if (cities(pointed_city, city_field::x) == 0) return;
  cities(pointed_city, city_field::owner) = acting_empire;
  play_tone_500hz();
}

PassEnd run_pass() {
  poll_pointer();
  redraw_city_layer();
  platform::draw_circle(mouse_x, mouse_y, kReach,
                        static_cast<double>(platform::to_integer(empire_color(acting_empire))));
  wait_delay_units(0.1);
  find_pointed_city();
  show_on_all_pages(city_name(pointed_city), 1);
  poll_key();
  // A key read in the same pass as a click wins over it.
  if (key_code == kSpace) {
    platform::play_alert_tone();
    return PassEnd::NextEmpire;
  }
  if (key_code == kEnter) {
    platform::play_alert_tone();
    return PassEnd::Finish;
  }
  if (pointed_city == 0) return PassEnd::Unchanged;
  const float owner = cities(pointed_city, city_field::owner);
  if (mouse_left == 1) take_pointed_city();
  if (mouse_right == 1) cities(pointed_city, city_field::owner) = 0;
  return cities(pointed_city, city_field::owner) == owner ? PassEnd::Unchanged : PassEnd::Redraw;
}

// One empire's turn with the pointer; true when Enter ended the whole hand-out.
bool serve_empire() {
  draw_color = empire_color(acting_empire);
  show_on_all_pages(empire_name(acting_empire) + " Point & Click", 6);
  for (;;) {
    platform::handle_pending_events();
    platform::device().waiting("city hand-out");
    switch (run_pass()) {
      case PassEnd::Unchanged:
        // The ring follows the pointer and the name the city under it: a pass draws what the
        // last did until the player moves, so the game sleeps until then.
        nap_for_the_player();
        break;
      case PassEnd::Redraw:
        // A click that came in whole while the game slept wakes no nap of its own: the city's
        // new colour must not wait for the player's next move.
        break;
      case PassEnd::NextEmpire:
        return false;
      case PassEnd::Finish:
        return true;
    }
  }
}

}  // namespace

void find_pointed_city() {
  pointed_city = 0;
  const float last = city_count;
  for (city_index = 1; city_index <= last; city_index = city_index + 1) {
    platform::handle_pending_events();
    approach_slack = cities(city_index, city_field::owner);
    acting_x = cities(city_index, city_field::x);
    acting_y = cities(city_index, city_field::y);
    probe_dist = static_cast<float>(platform::compute_square_root(
        platform::compute_power(platform::Real{mouse_x} - acting_x, 2) +
        platform::compute_power(platform::Real{mouse_y} - acting_y, 2)));
    if (probe_dist < kReach) pointed_city = city_index;
  }
}

void hand_out_cities() {
  // No unit acts during the hand-out, but the command bar of a computer empire loads the acting
  // unit: it must not find the deal's last city or the logistics answer there as a unit number.
  acting_kind = 0;
  acting_number = 0;
  show_on_all_pages("[space] defers, [Enter] completes", 4);
  // After the last empire the pointer goes back to the first, until Enter.
  for (;;) {
    const float last = empire_count;
    for (acting_empire = 1; acting_empire <= last; acting_empire = acting_empire + 1) {
      platform::handle_pending_events();
      if (serve_empire()) {
        give_army_orders();
        return;
      }
    }
  }
}

void give_army_orders() {
  const float last = city_count;
  for (city_index = 1; city_index <= last; city_index = city_index + 1) {
    platform::handle_pending_events();
    approach_slack = cities(city_index, city_field::owner);
    if (approach_slack != 0) {
      cities(city_index, city_field::order_kind) = kind::army;
      cities(city_index, city_field::required) = kind_cost(kind::army);
    }
  }
}

}  // namespace game

// The acting unit's load line in field 4: a ship's or bomber's cargo, a carrier's aircraft, fuel.
#include <string>

#include "display/load_status.h"
#include "display/messages.h"
#include "display/pages.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

namespace {

using platform::format_single;

// Every line is shown on all four pages in the colour its kind chose; later texts of colour 0
// are the empire's again.
void finish_load_status() {
  message_code = 4;
  show_message_on_all_pages();
  draw_color = empire_color(acting_empire);
  work_on_page0();
}

// Appends an entry for every army of the acting empire whose record names the acting unit as
// its carrier, whatever its position: the carrier fields alone say who is aboard.
void list_armies_aboard(float carrier_kind, float tag, const char* entry) {
  probe_empire = acting_empire;
  probe_kind = kind::army;
  const float last = max_unit_number;
  for (probe_number = 0; probe_number <= last; probe_number = probe_number + 1) {
    probe_caller = tag;
    load_probe_unit();
    if (probe_carrier_kind == carrier_kind && probe_carrier_number == acting_number) {
      message_text += entry + format_single(probe_number);
      if (probe_guard == 1) message_text += "/grd";
    }
  }
}

void show_ship_cargo() {
  if (acting_load == 0) return;
  draw_color = 2;
  message_text = "Carrying ";
  list_armies_aboard(kind::ship, 6, " Army");
  finish_load_status();
}

// Blue with fuel to spare, yellow from 2 up to below 3, red below 2.
void compose_fuel_line() {
  draw_color = 9;
  if (acting_fuel < 3) draw_color = 14;
  if (acting_fuel < 2) draw_color = 4;
  message_text = "Fuel" + format_single(acting_fuel);
}

// The bombs stand in field 41, inside field 4 from column 10, so the fuel keeps columns 1 to 9.
void show_fighter_bomber_line() {
  compose_fuel_line();
  message_code = 4;
  show_message_on_all_pages();
  draw_color = empire_color(acting_empire);
  work_on_page0();
  draw_color = 9;
  if (acting_load < 2) {
    draw_color = 14;
    if (acting_load < 1) draw_color = 4;
  }
  message_text = "A-bombs" + format_single(acting_load);
  message_code = 41;
  show_message_on_all_pages();
  draw_color = empire_color(acting_empire);
  work_on_page0();
}

// A carrier's load is one per fighter and three per fighter-bomber aboard.
void show_carrier_load() {
  draw_color = 7;
  fb_aboard = static_cast<float>(platform::int_divide(acting_load, 3));
  fighters_aboard = static_cast<float>(platform::Real{acting_load} - 3 * platform::Real{fb_aboard});
  if (acting_load > 0) message_text = "Carrying";
  if (fighters_aboard > 0) message_text += format_single(fighters_aboard) + " F1";
  if (fb_aboard > 0) message_text += format_single(fb_aboard) + " FB";
  finish_load_status();
}

// A load of 5 is an airborne army in place of bombs.
void show_bomber_load() {
  draw_color = 9;
  message_text = "Fuel=" + format_single(acting_fuel);
  if (acting_load < 5) {
    message_text += "     A-bombs" + format_single(acting_load);
  } else {
    list_armies_aboard(kind::bomber, 7, " Carrying Airborn");
  }
  finish_load_status();
}

}  // namespace

void show_unit_load_status() {
  warn_low_fuel_once();
  const int64_t kind = platform::to_integer(acting_kind);
  if (kind < 0) {
    platform::raise_error(5);
    return;
  }
  switch (kind) {
    case kind::ship:
      show_ship_cargo();
      return;
    case kind::fighter:
      compose_fuel_line();
      finish_load_status();
      return;
    case kind::fighter_bomber:
      show_fighter_bomber_line();
      return;
    case kind::carrier:
      show_carrier_load();
      return;
    case kind::bomber:
      show_bomber_load();
      return;
    default:
      // Armies, subs, ICBMs, boomers and kinds beyond show no load line.
      return;
  }
}

}  // namespace game

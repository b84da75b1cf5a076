// Copying one slot of the unit table into the scalars of the acting unit, the victim or the probe.
#include "state/unit_loaders.h"

#include <string>

#include "platform/format.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "platform/tones.h"
#include "state/empires.h"
#include "state/game_delay.h"
#include "state/media.h"
#include "state/units.h"

namespace game {

namespace {

// The fields every loader copies, in this order; the missile target (9 and 10) stays in the table.
constexpr int kCopiedFields[] = {
    unit_field::heading,      unit_field::x,       unit_field::y,
    unit_field::load,         unit_field::fuel,    unit_field::carrier_number,
    unit_field::carrier_kind, unit_field::kills,   unit_field::guard,
    unit_field::start_x,      unit_field::start_y,
};
constexpr int kCopies = sizeof kCopiedFields / sizeof kCopiedFields[0];

using Destinations = float* const[kCopies];

// A triple outside the table records error 9; each copy then stores 0.
void copy_record(float empire, float kind, float number, const Destinations& to) {
  const float* record = unit_record(empire, kind, number);
  for (int i = 0; i < kCopies; ++i) *to[i] = record != nullptr ? record[kCopiedFields[i]] : 0.0f;
}

}  // namespace

const float* checked_unit_record(float empire, float kind, float number) {
  // A record's fields lie side by side, so the triple is checked once.
  const float* record = &units(empire, kind, number, unit_field::heading);
  const bool inside = record >= units.data() && record < units.data() + units.size();
  return inside ? record : nullptr;
}

void load_acting_unit() {
  static constexpr Destinations to = {
      &acting_heading,      &acting_x,       &acting_y,
      &acting_load,         &acting_fuel,    &acting_carrier_number,
      &acting_carrier_kind, &acting_kills,   &acting_guard,
      &acting_start_x,      &acting_start_y,
  };
  copy_record(acting_empire, acting_kind, acting_number, to);
}

void load_victim_unit() {
  static constexpr Destinations to = {
      &victim_heading,      &point_x,        &point_y,
      &victim_load,         &victim_fuel,    &victim_carrier_number,
      &victim_carrier_kind, &victim_kills,   &victim_guard,
      &victim_start_x,      &victim_start_y,
  };
  copy_record(victim_empire, victim_kind, victim_number, to);
}

void load_probe_unit() {
  platform::select_pages(screen_image, 0, 0);
  // No scan of the game passes a probe like this; the report names the scan by its tag.
  if (probe_empire > empire_count || probe_kind < 0) {
    platform::set_text_cursor(27, 20);
    std::string line = "pea2";
    for (float value : {probe_empire, probe_kind, probe_number, probe_caller})
      line += platform::format_single(value) + " ";
    platform::print_text(line, true);
    platform::play_alert_tone();
    platform::play_alert_tone();
    wait_delay_units(10);
    return;
  }
  static constexpr Destinations to = {
      &probe_heading,      &probe_x,       &probe_y,
      &probe_load,         &probe_fuel,    &probe_carrier_number,
      &probe_carrier_kind, &probe_kills,   &probe_guard,
      &probe_start_x,      &probe_start_y,
  };
  copy_record(probe_empire, probe_kind, probe_number, to);
}

}  // namespace game

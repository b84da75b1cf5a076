// Copying one slot of the unit table into the scalars of the acting unit, the victim or the probe.
#pragma once

#include "state/units.h"

namespace game {

// Fields 0 to 8, 11 and 12 of units(acting_empire, acting_kind, acting_number) into acting_heading
// ... acting_start_y; the missile target (fields 9 and 10) is not copied.
void load_acting_unit();

// The same for the victim's slot; its position goes to point_x and point_y.
void load_victim_unit();

// Page 0 becomes the drawing and visible page; then the same for the probe's slot, unless the
// probe names an empire above those in play or a negative kind: that is reported on the text
// panel with two alert tones and a pause, and nothing is copied.
void load_probe_unit();

// The fields of one slot of `units`, side by side (index them by unit_field::), for the scans
// that read a few fields of every slot; null, with error 9 recorded, for a triple outside it.
const float* checked_unit_record(float empire, float kind, float number);
inline const float* unit_record(float empire, float kind, float number) {
  // Whole subscripts inside the table need no rounding: the scans' counters always are.
  const int e = static_cast<int>(empire), k = static_cast<int>(kind), n = static_cast<int>(number);
  constexpr auto& extent = decltype(units)::kExtent;
  if (e == empire && k == kind && n == number && e >= 0 && k >= 0 && n >= 0 &&
      e < static_cast<int>(extent[0]) && k < static_cast<int>(extent[1]) &&
      n < static_cast<int>(extent[2]))
    return units.data() + ((e * extent[1] + k) * extent[2] + n) * extent[3];
  return checked_unit_record(empire, kind, number);
}

}  // namespace game

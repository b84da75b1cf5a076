// Copying one slot of the unit table into the scalars of the acting unit, the victim or the probe.
#pragma once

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

}  // namespace game

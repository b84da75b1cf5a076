// The acting unit's texts on the panel: its status line, the date or delay, and its order prompts.
#pragma once

namespace game {

// The unit's line (empire, kind, number and kill marks, a "*" for every five kills and a "+"
// for each one over) and the date, on all four pages; sets draw_color to the empire's colour,
// in which the unit's later texts are printed.
void show_unit_status();

// The game speed after "f" or "s", in the date's place on all four pages, then a pause of a
// tenth of a delay unit.
void show_delay();

// The carrier line of a unit aboard another (page 2) and the zoom line with the MSR mark (all
// four pages), at the start of every pass of the order loop.
void show_carrier_and_zoom();

// An ICBM's launch prompt (field 3, message 51, duration 2): its flash is the longest pause of
// a pass of the wait for the missile's target.
inline constexpr float kLaunchPrompt = 3.512f;

// The prompts of one pass of the order loop: "Awaiting Orders", the targeting or launch prompt
// and a landed bomber's refueler label. Prints nothing in speed mode.
void show_order_prompts();

// The speed-mode label of the acting kind, on all four pages.
void show_speed_label();

}  // namespace game

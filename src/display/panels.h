// The panels under the map: every empire's statistics, the unit-kind panel and the command row.
#pragma once

namespace game {

// Every empire's hits, equipment, research, losses and luck in rows 25 to 27 of the drawing
// page, in the empire's colour; ends on page 0.
void draw_empire_stats();
// The same panel on pages 0, 1, 2 and 3, so the page copies of the map redraw keep it.
void show_empire_stats_all_pages();

// Recounts the acting empire's holdings: cities_held, equipment_count (ICBMs left out),
// unit_count (every other empire's row cleared), order_count, owned_count(0) and, in
// reserve_count(acting_empire, 0), its cities without an order.
void recount_holdings();
// The recount, then each kind's label with its units, orders and reserve in rows 28 and 29 of
// the drawing page (the city cell: cities held, with and without an order).
void count_and_draw_unit_panel();
// The prompts of command-bar buttons 10 to 14 on row 30 and the logistics line on row 25, on
// all four pages; ends on page 0 with draw_color the acting empire's colour.
void show_command_row();
// The unit-kind panel on pages 0 to 3, the command row, and the panel once more on page 0.
void show_unit_panel_all_pages();

}  // namespace game

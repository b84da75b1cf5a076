// The new-game dialog: how many cities and empires, their names, colours and speed, the preset
// set-ups, and the hand-out of the cities by pointer.
#pragma once

namespace game {

// The whole dialog, run once before the first turn. Every answer is brought into the range the
// game can hold; the program ends at once when the window is closed while an answer is typed.
void run_new_game_dialog();

// The steps of the dialog, in the order it runs them.

// The colours 2 to 15 on text row 23, each number in its own colour.
void show_color_legend();
// "[ENTER] # of Citys (default=30)" into `scratch_number` (1 to 30, whole), then the surplus
// cities taken out of play at random: their x and y become 0.
void ask_city_count();
// "[ENTER] # of Empires" into `empire_count`, rounded and kept to -6 to 10: 0 is the test game,
// a negative count -n deals the cities among the first n default empires.
void ask_empire_count();
// The logistics factor into `items_per_city`: 2 for 0 or an empty answer, else 1 to 11.
void ask_items_per_city();
// Each empire from `first_named_empire` to `empire_count`: 10 research points, its name with a
// blank appended, and its colour (a whole number 0 to 255) followed by the alert tone.
void name_empires();
// " [ENTER] delay (0-5, 1 is default)" into `human_delay`: 1 when empty, else 0 to 5.
void ask_game_speed();
// The empires take the pointer in turn until Enter: a left click gives the city under the
// pointer to the empire holding it, a right click makes it neutral, space passes the pointer
// on. Ends with the starting orders.
void hand_out_cities();
// `pointed_city`: the highest-numbered city closer than 12 pixels to the pointer (`mouse_x`,
// `mouse_y`), not the nearest; 0 for none.
void find_pointed_city();
// Every city with an owner starts on an army.
void give_army_orders();

// The six default empires, four computer and two human, and a random deal of the cities in play
// among the first n of them, the same number to each, for `empire_count` = -n (n 1 to 6).
// Naming then starts at empire n + 1.
void deal_default_empires();

// The fixed test game: two computer empires, each with one city and an army standing on it;
// an empire whose home city was removed takes the first city left that the other does not hold.
void setup_test_game();

}  // namespace game

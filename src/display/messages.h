// The message printer of the text panel (rows 23 to 30) and the routines around it.
#pragma once

#include <functional>

namespace game {

// Fills the field layout `message_fields` and the stock texts `messages`, the same values on
// every call: once at start and again at the start of every message.
void set_message_tables();

// Prints the request in `message_code` (colour x 100 + field + message / 100 + duration /
// 1000) on the drawing page: `message_text` when it is not empty, else the stock text. A
// duration d holds the text d^3 / 60 delay units, blanks the field and every cell the text
// took beyond it, and waits half as long again. Ends on page 0 with `message_code` as it was
// and `message_text` empty.
void show_message();

// The prompt of a wait for the player, printed as show_message prints it, and the pass's own
// wait (a nap for the player, a blink, the prompt's notes): after the flash where its hold has
// length, so the flash keeps its look and pace; in the place of the hold where the game speed
// leaves it empty, so the picture the game presents while it waits is the one with the prompt.
void show_prompt(const std::function<void()>& wait_for_player);

// The delay units for which the request `code` holds its text before the printer blanks it
// (d^3 / 60 for its duration d, decoded as the printer decodes it); the printer then waits
// half as long again. A loop that a message's flash paces asks here how long that is.
float message_hold_units(float code);

// The same request on one page (page 0 stays on view), or on pages 3, 2, 1 and 0 in turn
// so that a standing panel line survives the whole-page copies of the map redraw.
void show_message_on_page0();
void show_prompt_on_page0(const std::function<void()>& wait_for_player);
void show_message_on_page1();
void show_message_on_page2();
void show_message_on_page3();
void show_message_on_all_pages();

// Blanks rows 23 to 30 on pages 0 to 3 before a unit is shown; ends on page 0.
void clear_message_rows();

}  // namespace game

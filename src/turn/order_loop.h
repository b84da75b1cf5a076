// The human order loop's panel step and the command-bar buttons it carries out.
#pragma once

namespace game {

// Carries out the command-bar choice in bar_choice: 14 the instructions, 13 the bomber's role,
// 12 the reserve, 11 guard, 10 purchase ordering; the kind buttons 0 to 9 do nothing. Then
// drops the choice and the latched clicks, waits until both mouse buttons are up, pauses a tenth
// of a delay unit and hides the pointer. acting_guard is 1 afterwards only when guard or the
// reserve took the unit out of play.
void run_panel_button();

// The end of every pass's displays: the landing check (until the unit has landed), the load
// line and the order prompts; then a pending command-bar choice (bar_choice above -1) goes to
// run_panel_button. True when it did.
bool refresh_and_dispatch_panel();

}  // namespace game

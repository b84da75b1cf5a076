// The game's error trap: a report of the failed statement on the text panel, then the game goes on.
#pragma once

namespace game {

// Run by the boundary after a statement failed: sounds the alert, prints the failing line, the
// error code, the three unit triples and the target row on page 0's text panel, waits for a key
// (which it takes) and returns, so the game goes on with the next statement. The pages, text
// cursors and colours in use are left as the failing routine had them.
void report_error_and_resume();

}  // namespace game

// The process's one way out where the game ends on its own: the first out speaks and ends it.
#pragma once

namespace platform {

// Another thread may meet the broken connection, or the end's bound run out, or a signal ask for
// the end, at the same moment: the first one out speaks and ends the process. Whoever comes after
// leaves it to that one: a thread waits for good, and a signal handler returns at once, for it may
// have interrupted that very leave in its line (a standard error that is slow to take it, or held)
// and must let it finish.
bool first_out();
[[noreturn]] void leave_it_to_the_first_out();

// Straight to the descriptor: a thread of ours may hold the stream's lock, and never let go; and
// it is safe in a signal handler. A write that a signal breaks into goes on where it stopped.
void say(const char* text);

// The window system has lost the display (its connection broke, or it refused a request of the
// game's, as when another program destroyed the window): says so on standard error, with `why`
// where it is known, and ends the process with status 1 there and then, from any thread. Nothing
// is torn down on the way out, so whatever the game thread is doing, nothing it uses is freed
// under it. While the window opens the line says that the display cannot start.
[[noreturn]] void leave_for_lost_display(const char* why = nullptr);

}  // namespace platform

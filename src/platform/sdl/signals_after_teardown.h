// Ctrl+C and TERM after the window's teardown: the process ends at once with the game's status.
#pragma once

namespace platform {

// From the end of the window's teardown to the process's end, once the game has ended with
// `status`: SDL's own end and the exit still run (the static objects, the libraries' exit
// handlers). A TERM or Ctrl+C that comes meanwhile ends the process at once with that status and
// without a word, as a second one did while the end's bound lived, where SDL would take it as a
// close that nothing reads, or leave it at its default to end the game by the signal. One ignored
// stays ignored (Ctrl+C for a game started in the background of a script).
void leave_at_once_on_signals(int status);

}  // namespace platform

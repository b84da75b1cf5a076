// Errors of the game: recorded at their cause, handed to the game's trap at the next boundary.
#pragma once

#include <source_location>

namespace platform {

// Records an error unless one is pending since the last boundary; the first one wins.
void raise_error(int code, std::source_location loc = std::source_location::current());

// The code and line of the error being handed to the trap (0 when none).
int get_error_code();
int get_error_line();

// The pending error, before a boundary has taken it (0 when none). For tests and the trap.
int pending_error_code();

// The game's trap: runs on the game thread when a boundary finds an error pending. While it
// runs, an error raised is not trapped again; the platform reports it with its own box.
using ErrorTrap = void (*)();
void install_error_trap(ErrorTrap trap);
void remove_error_trap();
bool error_trap_installed();
bool handling_error();

// Forgets any pending error and trap state (the reset at start and every test).
void reset_error_state();

// The platform's message for a code ("Subscript out of range" for 9).
const char* error_message(int code);

}  // namespace platform

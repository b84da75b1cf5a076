// Errors of the game: recorded at their cause, handed to the game's trap at the next boundary.
#include "platform/errors.h"

#include <string>

#include "platform/device.h"
#include "platform/events.h"

namespace platform {

namespace {

// All of this belongs to the game thread; only the pending bit is shared.
int g_pending_code = 0;
int g_pending_line = 0;
int g_trap_code = 0;
int g_trap_line = 0;
ErrorTrap g_trap = nullptr;
bool g_handling = false;

}  // namespace

void raise_error(int code, std::source_location loc) {
  if (g_pending_code != 0) return;
  g_pending_code = code;
  g_pending_line = static_cast<int>(loc.line());
  mark_pending(kPendingError);
}

int get_error_code() {
  return g_trap_code;
}
int get_error_line() {
  return g_trap_line;
}
int pending_error_code() {
  return g_pending_code;
}

void install_error_trap(ErrorTrap trap) {
  g_trap = trap;
}
void remove_error_trap() {
  g_trap = nullptr;
}
bool error_trap_installed() {
  return g_trap != nullptr;
}
bool handling_error() {
  return g_handling;
}

void reset_error_state() {
  g_pending_code = g_pending_line = g_trap_code = g_trap_line = 0;
  g_trap = nullptr;
  g_handling = false;
  g_pending.fetch_and(~uint32_t{kPendingError});
}

const char* error_message(int code) {
  switch (code) {
    case 4:
      return "Out of DATA";
    case 5:
      return "Illegal function call";
    case 6:
      return "Overflow";
    case 7:
      return "Out of memory";
    case 9:
      return "Subscript out of range";
    case 11:
      return "Division by zero";
    case 13:
      return "Type mismatch";
    default:
      return "Unprintable error";
  }
}

// Called by the boundary with the error bit taken.
void dispatch_pending_error() {
  if (g_pending_code == 0) return;
  const int code = g_pending_code;
  const int line = g_pending_line;
  g_pending_code = g_pending_line = 0;
  if (g_trap != nullptr && !g_handling) {
    g_trap_code = code;
    g_trap_line = line;
    g_handling = true;
    try {
      g_trap();
    } catch (...) {
      g_handling = false;
      throw;
    }
    g_handling = false;
    g_trap_code = 0;
    return;
  }
  // Not the trap's to handle: raised inside the trap itself, or before it was installed.
  const std::string text =
      "Line: " + std::to_string(line) + "\n" + error_message(code) + "\nContinue?";
  if (!device().message_box("Unhandled Error #" + std::to_string(code), text,
                            MessageBoxKind::YesNo))
    throw ProgramExit{99};
}

}  // namespace platform

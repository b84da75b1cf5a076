// The whole game set up and played by the computer alone on the headless device: the scripts of
// the test game and of the default deal, and a run that stops once a given turn is over.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/headless/headless_device.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "setup/start_program.h"
#include "state/game_state.h"
#include "state/turn_hook.h"

namespace computer_game {

// Esc leaves the instructions if they are on the screen; then the answers, a second apart.
inline double answer_dialog(platform::HeadlessDevice& device,
                            std::initializer_list<const char*> lines) {
  device.at(0.1, [] {
    if (platform::current_screen() != game::screen_image)
      platform::push_key(platform::plain_key(27));
  });
  double t = 0.5;
  for (const char* line : lines) {
    device.line_at(t, line);
    t += 1;
  }
  return t;
}

// The test game: the world map, 30 cities and the two computer empires ".Pinky " and ".Sissy ".
inline void script_test_game(platform::HeadlessDevice& device) {
  answer_dialog(device, {"", "", "0"});
}

// The default deal of six, with its two human empires renamed into computer empires that rate
// spots and search positions ("." not first), and the hand-out ended at once.
inline void script_default_deal(platform::HeadlessDevice& device) {
  answer_dialog(device, {"", "", "-6", "", ""});
  device.on_wait("city hand-out", [] {
    game::empire_name(5) = "HUNK. ";
    game::empire_name(6) = "KONG. ";
    platform::push_key(platform::plain_key(13));
  });
}

struct Outcome {
  int exit_code = -1;
  std::string failure;  // a wait for the player that the script did not answer, or the like
  float last_turn = 0;
};

// Runs the scripted game from the start until turn `goal` is over. Each error goes to `trap`
// instead of the game's report (which would wait for a key); `at_moment` sees the start and the
// end of every empire's turn.
inline Outcome play_until(platform::HeadlessDevice& device, float goal, platform::ErrorTrap trap,
                          std::function<void(game::TurnMoment)> at_moment) {
  Outcome outcome;
  // The start installs the game's report first thing; the trap takes over from then on.
  device.at(0.02, [trap] {
    if (platform::error_trap_installed()) platform::install_error_trap(trap);
  });
  game::empire_turn_hook = [goal, at_moment](game::TurnMoment moment) {
    if (moment == game::TurnMoment::Start && game::turn_number > goal) {
      platform::request_close();
      return;
    }
    if (at_moment) at_moment(moment);
  };
  try {
    game::start_program();
    outcome.failure = "the start came back";
  } catch (const platform::ScriptExhausted& e) {
    outcome.failure = e.what();
  } catch (const platform::ProgramExit& exit) {
    outcome.exit_code = exit.code;
  }
  game::empire_turn_hook = nullptr;
  outcome.last_turn = game::turn_number;
  return outcome;
}

}  // namespace computer_game

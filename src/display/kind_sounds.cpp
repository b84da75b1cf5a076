// The clips chosen by a number: a unit kind's movement sound and the voice naming an ordered kind.
#include <cstdint>

#include "display/sounds.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/sound.h"
#include "state/game_state.h"

namespace game {

namespace {

// The movement clips of kinds 2 to 9 (a carrier sounds like a ship); an army's, kind 1, differs
// between the two routines.
int32_t* const kMovementClips[] = {&sound_crawl,  &sound_jet,    &sound_power,  &sound_crawl,
                                   &sound_plains, &sound_arctic, &sound_flamer, &sound_moon};

// A kind outside 1 to 9 falls through to the army's clip; a negative one is an error first.
void play_movement(int32_t army_clip) {
  const int64_t kind = platform::to_integer(acting_kind);
  if (kind < 0) {
    platform::raise_error(5);
    platform::handle_pending_events();  // the trap reports it; the army's clip follows
  }
  const bool listed = kind >= kind::ship && kind <= kind::boomer;
  platform::play_sound(listed ? *kMovementClips[kind - kind::ship] : army_clip);
}

}  // namespace

void play_move_sound() {
  play_movement(sound_digger);
}

void play_move_sound_2() {
  play_movement(sound_digger2);
}

void say_unit_class() {
  // Tested before rounding, so 0.5 and 10.5 are silent while 9.5 names the boomer.
  if (!(announce_kind >= 1 && announce_kind <= 10)) return;
  const int32_t voices[] = {voice_city,          voice_army,    voice_ship, voice_fighter,
                            voice_fighterbomber, voice_carrier, voice_sub,  voice_bomber,
                            voice_icbm,          voice_boomer};
  platform::play_sound(voices[platform::to_integer(announce_kind) - 1]);
}

}  // namespace game

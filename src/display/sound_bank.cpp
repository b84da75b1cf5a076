// The sound bank: the fifty-five clips opened once at start, each into its own handle.
#include <cstdint>

#include "display/sounds.h"
#include "platform/sound.h"
#include "state/media.h"

namespace game {

namespace {

// Every clip is decoded whole at load, so a cue never waits on the disk.
constexpr const char* kRequirements = "sync,vol";

struct BankRow {
  int32_t* handle;
  const char* file;
};

// In load order. The first two name their folder with a capital S, and the reserve voice alone
// of the spoken clips begins with a small v: the file look-up ignores letter case.
const BankRow kBank[] = {
    {&sound_shields, "Sound\\shields.wav"},
    {&sound_fireball, "Sound\\fireball.wav"},
    {&sound_glue, "sound\\glue.wav"},
    {&sound_lose, "sound\\lose.wav"},
    {&sound_power, "sound\\power.wav"},
    {&sound_death, "sound\\death.wav"},
    {&sound_fall, "sound\\fall.wav"},
    {&sound_jet, "sound\\jet.wav"},
    {&sound_plains, "sound\\plains.wav"},
    {&sound_title1, "sound\\title1.wav"},
    {&sound_moon, "sound\\moon.wav"},
    {&sound_win, "sound\\win.wav"},
    {&sound_aim, "sound\\aim.wav"},
    {&sound_booster, "sound\\booster.wav"},
    {&sound_crash, "sound\\crash.wav"},
    {&sound_crawl, "sound\\crawl.wav"},
    {&sound_digger, "sound\\digger.wav"},
    {&sound_explode, "sound\\explode.wav"},
    {&sound_title2, "sound\\title2.wav"},
    {&sound_jump, "sound\\jump.wav"},
    {&sound_launch, "sound\\launch.wav"},
    {&sound_flamer, "sound\\flamer.wav"},
    {&sound_jungle, "sound\\jungle.wav"},
    {&voice_reserve, "sound\\vreserve.wav"},
    {&voice_activated, "sound\\Vactivated.wav"},
    {&voice_selectcity, "sound\\Vselectcity.wav"},
    {&voice_onguard, "sound\\Vonguard.wav"},
    {&voice_goforlaunch, "sound\\Vgoforlaunch.wav"},
    {&voice_countingdown, "sound\\Vcountingdown.wav"},
    {&voice_fuel, "sound\\Vfuel.wav"},
    {&voice_one, "sound\\Vone.wav"},
    {&voice_two, "sound\\Vtwo.wav"},
    {&sound_arctic, "sound\\arctic.wav"},
    {&voice_intercepting, "sound\\Vintercepting.wav"},
    {&voice_embarkorder, "sound\\Vembarkorder.wav"},
    {&voice_marine, "sound\\Vmarine.wav"},
    {&voice_onboard, "sound\\Vonboard.wav"},
    {&voice_airborn, "sound\\Vairborn.wav"},
    {&voice_away, "sound\\Vaway.wav"},
    {&voice_city, "sound\\Vcity.wav"},
    {&voice_army, "sound\\Varmy.wav"},
    {&voice_ship, "sound\\Vship.wav"},
    {&voice_fighter, "sound\\Vfighter.wav"},
    {&voice_fighterbomber, "sound\\Vfighterbomber.wav"},
    {&voice_carrier, "sound\\Vcarrier.wav"},
    {&voice_sub, "sound\\Vsub.wav"},
    {&voice_bomber, "sound\\Vbomber.wav"},
    {&voice_icbm, "sound\\Vicbm.wav"},
    {&voice_boomer, "sound\\Vboomer.wav"},
    {&voice_test1, "sound\\Vtest1.wav"},
    {&voice_refueler, "sound\\Vrefueler.wav"},
    {&sound_bombaway, "sound\\bombaway.wav"},
    {&voice_command, "sound\\Vcommand.wav"},
    {&sound_digger2, "sound\\digger2.wav"},
    {&voice_production, "sound\\Vproduction.wav"},
};

}  // namespace

void load_sounds() {
  // Each load is a statement of its own: a pause or a close is taken between two loads. A file
  // that fails leaves its handle 0 and its cues silent; the next row loads as usual.
  for (const BankRow& row : kBank) *row.handle = platform::load_sound(row.file, kRequirements);
}

}  // namespace game

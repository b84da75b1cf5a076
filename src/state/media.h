// Handles of the screen, the instructions viewer's images, the pictures and the sounds.
#pragma once

#include <cstdint>

#include "platform/table.h"

namespace game {

// The screen image that carries every page, and the instructions viewer: its screen, the tall
// image of the five pages, the pictures, the scroll key and the grabbed banner strip (its cells
// are one block of bytes for the grab and paste).
inline float screen_width = 0;
inline float screen_height = 0;
inline int32_t screen_image = 0;
inline int32_t viewer_screen = 0;
inline int32_t instructions_image = 0;
inline int32_t page1_image = 0;
inline int32_t page2_image = 0;
inline int32_t page3_image = 0;
inline int32_t page4_image = 0;
inline int32_t page5_image = 0;
inline float viewer_key = 0;
inline platform::Table<float, 5376> banner_image;

// Sound handles, in the order the sound bank loads them: 2 or more, 0 for a file that could not
// be read.
inline int32_t sound_shields = 0;
inline int32_t sound_fireball = 0;
inline int32_t sound_glue = 0;
inline int32_t sound_lose = 0;
inline int32_t sound_power = 0;
inline int32_t sound_death = 0;
inline int32_t sound_fall = 0;
inline int32_t sound_jet = 0;
inline int32_t sound_plains = 0;
inline int32_t sound_title1 = 0;
inline int32_t sound_moon = 0;
inline int32_t sound_win = 0;
inline int32_t sound_aim = 0;
inline int32_t sound_booster = 0;
inline int32_t sound_crash = 0;
inline int32_t sound_crawl = 0;
inline int32_t sound_digger = 0;
inline int32_t sound_explode = 0;
inline int32_t sound_title2 = 0;
inline int32_t sound_jump = 0;
inline int32_t sound_launch = 0;
inline int32_t sound_flamer = 0;
inline int32_t sound_jungle = 0;
inline int32_t voice_reserve = 0;
inline int32_t voice_activated = 0;
inline int32_t voice_selectcity = 0;
inline int32_t voice_onguard = 0;
inline int32_t voice_goforlaunch = 0;
inline int32_t voice_countingdown = 0;
inline int32_t voice_fuel = 0;
inline int32_t voice_one = 0;
inline int32_t voice_two = 0;
inline int32_t sound_arctic = 0;
inline int32_t voice_intercepting = 0;
inline int32_t voice_embarkorder = 0;
inline int32_t voice_marine = 0;
inline int32_t voice_onboard = 0;
inline int32_t voice_airborn = 0;
inline int32_t voice_away = 0;
inline int32_t voice_city = 0;
inline int32_t voice_army = 0;
inline int32_t voice_ship = 0;
inline int32_t voice_fighter = 0;
inline int32_t voice_fighterbomber = 0;
inline int32_t voice_carrier = 0;
inline int32_t voice_sub = 0;
inline int32_t voice_bomber = 0;
inline int32_t voice_icbm = 0;
inline int32_t voice_boomer = 0;
inline int32_t voice_test1 = 0;
inline int32_t voice_refueler = 0;
inline int32_t sound_bombaway = 0;
inline int32_t voice_command = 0;
inline int32_t sound_digger2 = 0;
inline int32_t voice_production = 0;

}  // namespace game

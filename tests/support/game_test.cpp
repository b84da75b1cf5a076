// The fixture every game test starts from: a fresh runtime on the headless device and a fresh
// game state.
#include "game_test.h"

// The fixture every test starts from: a fresh runtime on the headless device.
#include "platform_test.h"

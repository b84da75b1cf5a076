// The runtime as a whole: putting every platform module back to its start.
#pragma once

namespace platform {

// Every queue, flag and page of the runtime to its start: a fresh game thread or a test.
void reset_runtime();

}  // namespace platform

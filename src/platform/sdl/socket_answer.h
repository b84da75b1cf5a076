// Whether a window system's server listens at a socket, where its client library looks for it.
#pragma once

#include <string>

namespace platform {

// Why a stream socket at the name (a leading '\0' for the abstract namespace) takes no
// connections (an errno value), 0 where it takes them. The connection is never waited for: a
// server too busy to take it (its queue of connections full) is there all the same.
int connection_refusal(const std::string& name);
bool socket_listens(const std::string& name);

}  // namespace platform

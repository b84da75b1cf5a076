// Whether a window system's server listens at a socket, where its client library looks for it.
#include "platform/sdl/socket_answer.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace platform {

int connection_refusal(const std::string& name) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (name.empty()) return ENOENT;
  // At least one zero byte of the cleared address stays after the name, so a path is terminated.
  if (name.size() >= sizeof address.sun_path) return ENAMETOOLONG;
  std::memcpy(address.sun_path, name.data(), name.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return errno;
  // Counts the name's bytes alone: in the abstract namespace, trailing zeros would belong to the
  // name and address another socket.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
  int refusal = 0;
  // A full queue gives EAGAIN on a nonblocking Unix socket. Any other errno is saved before
  // close() can overwrite it.
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 && errno != EAGAIN &&
      errno != EINPROGRESS)
    refusal = errno;
  close(fd);
  return refusal;
}

bool socket_listens(const std::string& name) {
  return connection_refusal(name) == 0;
}

}  // namespace platform

#include "platform/host/ProfileLock.h"

#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace velmora {

// The system lifts the lock when the process ends, however it ends, so none is ever left behind.
ProfileLock::ProfileLock(const Profile& profile) {
  std::error_code seenBelow;
  std::filesystem::create_directories(profile.folder(), seenBelow);
  descriptor = open(profile.folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    // A folder that could not be made is missing, but the reason is why it could not be made.
    const std::string reason = seenBelow ? seenBelow.message() : std::strerror(errno);
    throw std::runtime_error(fmt::format("cannot use the folder {}: {}", profile.folder().string(), reason));
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw std::runtime_error(
        fmt::format("the profile \"{}\" is already in use; choose another with --profile", profile.name));
  }
  // Nothing of an earlier run still reads from it.
  std::filesystem::remove_all(profile.temporaryFolder(), seenBelow);
}

ProfileLock::~ProfileLock() { close(descriptor); }

}  // namespace velmora

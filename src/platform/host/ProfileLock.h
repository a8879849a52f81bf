// Keeps a second game out of a profile that is being played; two would overwrite each other's saves.
#pragma once

#include "platform/core/Profile.h"

namespace velmora {

class ProfileLock {
 public:
  /// Makes the profile's folder. Throws when that fails or the profile is in use.
  explicit ProfileLock(const Profile& profile);
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;
  ~ProfileLock();

 private:
  int descriptor = -1;
};

}  // namespace velmora

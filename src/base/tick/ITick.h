#pragma once

#include <chrono>

namespace velmora {

/// Something that a tick engine advances.
class ITick {
 public:
  virtual void tick(std::chrono::milliseconds elapsed) = 0;

 protected:
  ~ITick() = default;
};

}  // namespace velmora

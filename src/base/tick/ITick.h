#pragma once

namespace velmora {

/// Something that a tick engine advances.
class ITick {
 public:
  virtual void tick(int elapsedMs) = 0;

 protected:
  ~ITick() = default;
};

}  // namespace velmora

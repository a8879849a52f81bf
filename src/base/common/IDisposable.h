#pragma once

namespace velmora {

/// Something that can let go of what it holds before it is destroyed.
class IDisposable {
 public:
  virtual void dispose() = 0;

 protected:
  ~IDisposable() = default;
};

}  // namespace velmora

#pragma once

namespace velmora {

/// Something that is either selected or not.
class ISelected {
 public:
  virtual bool selected() const = 0;
  virtual void setSelected(bool selected) = 0;

 protected:
  ~ISelected() = default;
};

}  // namespace velmora

// The picture of a part on a rounded square.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class Icon;

class PartIcon final : public Sprite {
 public:
  /// Only the border shows whether it is selected.
  enum class Look { NO_BORDER, HAS_BORDER };

  /// A size of 0 stands for the look's own.
  explicit PartIcon(const std::string& gid, Look look = Look::NO_BORDER, int size = 0);

  const std::string& gid() const;
  void setGid(const std::string& gid);
  bool selected() const { return _selected; }
  void setSelected(bool selected);

 private:
  Look look;
  double size;
  Ref<Icon> icon;
  bool _selected = false;
};

}  // namespace velmora

// Where the areas of the head-up display stand.
#pragma once

#include <memory>

namespace velmora {

class InfoPart;

class InfoPartLayoutBase {
 public:
  virtual ~InfoPartLayoutBase() = default;

  /// Runs once, when the areas are built.
  virtual void layout(InfoPart&) const {}
};

/// Designed for a screen 960 wide. A wider one spreads the areas out, and a narrower one also shrinks them.
class InfoPartLayoutAndroid final : public InfoPartLayoutBase {
 public:
  void layout(InfoPart& part) const override;

  /// The factor for a distance within an area, of which the area's own scale has already taken its share.
  static double innerOffsetFactor();
};

namespace InfoPartLayoutFactory {

std::unique_ptr<InfoPartLayoutBase> createLayout();

}  // namespace InfoPartLayoutFactory

}  // namespace velmora

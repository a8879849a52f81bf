// One line about a job: a caption, an icon and a value.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class GameTextField;

class JobFact final : public Sprite {
 public:
  static constexpr int HEIGHT = 35;

  /// The caption is a key of the jobs' words. It gets a column of that width, so that lines align.
  JobFact(std::string_view captionKey, double captionWidth, std::string_view iconSymbol, const std::string& value);

  void setValue(const std::string& value);

 private:
  Ref<GameTextField> valueField;
};

}  // namespace velmora

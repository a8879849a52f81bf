// A player's picture from the web, in a white box with rounded corners. One that fails to load leaves the box empty.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class ImageProxy;

class Avatar final : public Sprite {
 public:
  explicit Avatar(const std::string& url = {}, double width = 127, double height = 127);

  const std::string& url() const { return _url; }
  void setUrl(const std::string& url);

 private:
  Ref<ImageProxy> image;
  std::string _url;
};

}  // namespace velmora

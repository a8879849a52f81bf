// A box of fixed size that fetches a picture from the web and shows it shrunk to fit and centred.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class ImageProxy : public Sprite {
 public:
  /// A height of 0 or less takes the width.
  explicit ImageProxy(double width, double height = -1, const std::string& url = {});

  /// Empties the box at once. It stays empty for anything but a picture at an http or https address, because the
  /// address comes from the server and must not open a file of this device.
  void load(const std::string& url);

 private:
  void show(const std::string& bytes);

  Rect box;
  /// Tells the answer of the latest fetch from those of earlier ones.
  int fetchCount = 0;
};

}  // namespace velmora

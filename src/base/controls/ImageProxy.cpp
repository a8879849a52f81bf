/*
 * Each load clears the box and starts at most one fetch, whose answer is decoded, scaled and
 * centred if it is still the latest.
 */
#include "base/controls/ImageProxy.h"

#include "base/utils/DisplayUtil.h"
#include "base/utils/DrawUtil.h"
#include "platform/display/Bitmap.h"
#include "platform/io/Http.h"

namespace velmora {

ImageProxy::ImageProxy(double width, double height, const std::string& url)
    : box{0, 0, width, height > 0 ? height : width} {
  DrawUtil::fillRect(graphics(), 0, box.width, box.height, 0);
  load(url);
}

void ImageProxy::load(const std::string& url) {
  removeChildren();
  // Counted before the address is checked, so that loading an empty address also makes a pending
  // answer stale.
  const int fetchNumber = ++fetchCount;
  if (!isWebAddress(url)) return;
  fetch(url, {this, [this, fetchNumber](const Response& response) {
                if (fetchNumber == fetchCount && response.ok()) show(response.body);
              }});
}

void ImageProxy::show(const std::string& bytes) {
  const auto picture = Picture::decode(bytes);
  // Bytes that do not decode, or a picture without area, leave the box empty.
  if (!picture || picture->rect().empty()) return;
  auto bitmap = addNew<Bitmap>(picture.get());
  DisplayUtil::restrain(bitmap.get(), box.width, box.height);
  DisplayUtil::center(bitmap.get(), box.width / 2, box.height / 2);
}

}  // namespace velmora

/*
 * Changes how an object looks through two separate properties, its filter list and its colour
 * transform. Outlines, shadows and greying share the filter list, so a call that replaces it also
 * drops the others' work. Lightening and darkening share the colour transform, which clearing the
 * filters does not reset. The ellipse shadow uses neither and is drawn into the sprite's own
 * graphics.
 */
#include "base/utils/DisplayEffectUtil.h"

#include <cmath>

#include "base/utils/ArrayUtil.h"
#include "base/utils/ColorFilter.h"

namespace velmora::DisplayEffectUtil {
namespace {

// Multiplies red, green and blue, then adds the offset; alpha keeps multiplier 1 and offset 0.
void setColorRange(DisplayObject* object, double multiplier, double offset) {
  if (object == nullptr) return;
  const auto times = static_cast<float>(multiplier);
  const auto plus = static_cast<float>(offset);
  object->setColorTransform({times, times, times, 1, plus, plus, plus, 0});
}

}  // namespace

void lineOut(DisplayObject* object, Rgb rgb, double strength) {
  if (strength > 0) {
    multiLineOut(object, {{.color = rgb, .blur = strength}});
  } else {
    clear(object);
  }
}

void multiLineOut(DisplayObject* object, const std::vector<Outline>& outlines) {
  if (object == nullptr) return;
  std::vector<Filter> filters;
  filters.reserve(outlines.size());
  for (const auto& [distance, angle, color, blur] : outlines) {
    // Strength follows blur: a blur of 4 gives 12. With distance 0 the shadow surrounds the object
    // as an outline.
    filters.emplace_back(
        DropShadowFilter{.distance = distance, .angle = angle, .color = color, .blur = blur, .strength = 3 * blur});
  }
  object->setFilters(std::move(filters));
}

void filterShadow(DisplayObject* object, int distance, Rgb rgb, bool append) {
  if (object == nullptr) return;
  // Clearing comes before the list is read below, so without `append` the new shadow starts from
  // an empty list.
  if (distance <= 0 || !append) clear(object);
  if (distance <= 0) return;
  auto filters = object->filters();
  filters.emplace_back(DropShadowFilter{
      .distance = static_cast<double>(distance), .color = rgb, .alpha = 0.5, .blur = 0, .strength = 0.5});
  object->setFilters(std::move(filters));
}

void drawShadow(Sprite* object, int offset, double ratio, Rgb rgb, double alpha) {
  if (object == nullptr) return;
  const double shadowHeight = std::floor(object->width() * (ratio > 0 ? ratio : 0.2));
  // Dividing by the scale gives local coordinates, in which the graphics are drawn. Unscaled, 100
  // wide and 80 high with ratio 0.2: height 20, top 80 - 10 = 70.
  const double top = object->height() / object->scaleY() - shadowHeight / 2 + offset;
  object->graphics().drawEllipse({0, top, object->width() / object->scaleX(), shadowHeight},
                                 Fill{.color = rgb, .alpha = alpha});
}

void light(DisplayObject* object, double amount) {
  // 0.5 halves each channel and adds 127. For a negative amount the multiplier stays capped at 1
  // and only the negative offset darkens.
  setColorRange(object, std::min(1 - amount, 1.0), std::floor(255 * amount));
}

void dark(DisplayObject* object, double amount) { setColorRange(object, 1, -std::floor(255 * amount)); }

void clear(DisplayObject* object) {
  if (object != nullptr) object->setFilters({});
}

void addDisableFilter(DisplayObject* object) {
  if (object == nullptr) return;
  auto filters = object->filters();
  // The filter is added only if the list lacks an equal one, so repeated calls do not stack it.
  ArrayUtil::add(Filter(ColorFilter::GREY), filters);
  object->setFilters(std::move(filters));
}

}  // namespace velmora::DisplayEffectUtil

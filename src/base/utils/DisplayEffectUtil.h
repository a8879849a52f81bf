// Outlines, shadows, lightening and darkening. Each replaces the object's filters or colour transform unless it says
// otherwise, and does nothing for null.
#pragma once

#include <vector>

#include "platform/display/Sprite.h"

namespace velmora::DisplayEffectUtil {

struct Outline {
  double distance = 0;
  double angle = 0;
  Rgb color = 0;
  double blur = 0;
};

/// A strength of 0 or less removes all filters.
void lineOut(DisplayObject* object, Rgb rgb = 0, double strength = 4);
void multiLineOut(DisplayObject* object, const std::vector<Outline>& outlines = {});
/// A distance of 0 or less removes all filters.
void filterShadow(DisplayObject* object, int distance = 0, Rgb rgb = 0, bool append = false);
/// Draws a flat ellipse, `ratio` of the object's width high, around the middle of its bottom edge.
void drawShadow(Sprite* object, int offset = 0, double ratio = 0.2, Rgb rgb = 0x888888, double alpha = 1);

/// An amount of 0 leaves the colours; 1 makes them white, or black.
void light(DisplayObject* object, double amount = 0);
void dark(DisplayObject* object, double amount = 0);

void clear(DisplayObject* object);
/// Adds the grey filter to those that the object has.
void addDisableFilter(DisplayObject* object);

}  // namespace velmora::DisplayEffectUtil

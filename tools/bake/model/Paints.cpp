/*
 * Reads colour and coat spellings. Colours stay in screen values while they are named, lightened
 * and darkened; coat squares them at the end, so that lighting works on linear values.
 */
#include "model/Paints.h"

#include "model/Expression.h"
#include "model/Statement.h"

namespace velmora::bake {
namespace {

Vec lighter(Vec colour) { return mix(colour, splat(1), .3f); }
Vec darker(Vec colour) { return mix(colour, colour * colour, .25f) * .91f; }
Vec linear(Vec colour) { return colour * colour; }

std::optional<Vec> hexColour(std::string_view text) {
  if (text.size() != 6 || text.find_first_not_of("0123456789ABCDEF") != std::string_view::npos) return std::nullopt;
  const int rgb = std::stoi(std::string(text), nullptr, 16);
  const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
  return Vec{channel(16), channel(8), channel(0)};
}

}  // namespace

Vec Paints::colour(std::string_view text, const Origin& origin) const {
  // Marks are peeled from the end and applied on the way back, so they act from left to right:
  // "+-" lightens first, then darkens.
  if (text.ends_with('+')) return lighter(colour(text.substr(0, text.size() - 1), origin));
  if (text.ends_with('-')) return darker(colour(text.substr(0, text.size() - 1), origin));
  if (const auto named = colours.find(text); named != colours.end()) return named->second;
  if (const auto hex = hexColour(text)) return *hex;
  origin.refuse(fmt::format("unknown colour \"{}\"", text));
}

Coat Paints::coat(std::string_view text, const Origin& origin) const {
  std::vector<std::string> fields = split(text, ':');
  // Fields left out become empty and take their defaults; those past the fourth are dropped.
  fields.resize(4);
  const auto finish = fields[1].empty() ? Finish::Matte : finishNamed(fields[1]);
  if (!finish) origin.refuse(fmt::format("unknown finish \"{}\"", fields[1]));
  const Vec paint = colour(fields[0], origin);
  const float pitch = fields[3].empty() ? 1 : evaluate(fields[3], {}, origin);
  if (pitch <= 0) origin.refuse("a pattern's pitch must be above 0");
  return {linear(paint), linear(fields[2].empty() ? darker(paint) : colour(fields[2], origin)), *finish, pitch};
}

}  // namespace velmora::bake

/*
 * Evaluates the text of a statement's words and options with the variables and paints of the
 * scope. Lists are split first and their pieces evaluated one by one, so each piece can be an
 * expression of its own.
 */
#include "model/Scope.h"

namespace velmora::bake {
namespace {

std::vector<std::string> components(std::string_view text, std::size_t count, const Statement& statement) {
  std::vector<std::string> pieces = split(text, ',');
  // A lone piece stands for all components: "3" becomes "3", "3", "3". Other wrong counts are
  // refused.
  if (pieces.size() == 1) pieces.assign(count, std::string(text));
  if (pieces.size() != count) statement.refuse(fmt::format("\"{}\" should be {} numbers", text, count));
  return pieces;
}

}  // namespace

float Scope::number(std::string_view text, const Statement& statement) const {
  return evaluate(text, variables, statement.origin);
}

std::vector<float> Scope::alternatives(std::string_view text, const Statement& statement) const {
  std::vector<float> values;
  for (const std::string& piece : split(text, '|')) values.push_back(number(piece, statement));
  return values;
}

Vec Scope::vector(std::string_view text, const Statement& statement) const {
  const auto pieces = components(text, 3, statement);
  return {number(pieces[0], statement), number(pieces[1], statement), number(pieces[2], statement)};
}

Vec Scope::pair(std::string_view text, const Statement& statement) const {
  const auto pieces = components(text, 2, statement);
  return {number(pieces[0], statement), number(pieces[1], statement), 0};
}

std::vector<Vec> Scope::positions(std::string_view text, const Statement& statement) const {
  const auto pieces = components(text, 3, statement);
  std::vector<Vec> all;
  // The last coordinate changes fastest: "0|5,0,1|2" gives {0,0,1}, {0,0,2}, {5,0,1}, {5,0,2}. A
  // bare "0|5" is copied to all three coordinates and gives eight positions.
  for (const float x : alternatives(pieces[0], statement))
    for (const float y : alternatives(pieces[1], statement))
      for (const float z : alternatives(pieces[2], statement)) all.push_back({x, y, z});
  return all;
}

Placement Scope::turn(const Statement& statement) const {
  const auto text = statement.option("turn");
  if (!text) return {};
  // A lone number must not go through vector, which would turn "90" into 90 about all three axes.
  const bool aboutZ = text->find(',') == std::string::npos;
  return Placement::turned(aboutZ ? Vec{0, 0, number(*text, statement)} : vector(*text, statement));
}

Coat Scope::coat(std::string_view text, const Statement& statement) const {
  const auto mark = text.find('@');
  if (mark == std::string_view::npos) return paints.coat(text, statement.origin);
  const auto choices = split(text.substr(0, mark), '|');
  // The index loses its sign and fraction and then wraps around: with three choices, 4 picks the
  // second, and so does -1.
  const auto index = static_cast<std::size_t>(std::abs(number(text.substr(mark + 1), statement)));
  return paints.coat(choices[index % choices.size()], statement.origin);
}

}  // namespace velmora::bake

/*
 * Evaluates an arithmetic expression by recursive descent, computing the value while it reads. A
 * sum is made of products, a product of factors, and a factor may be a bracket that holds a sum
 * again, which gives the usual precedence. All steps share `rest`, the text not yet read, and
 * shorten it from the front. Spaces are not skipped.
 */
#include "model/Expression.h"

#include <charconv>

#include "model/Geometry.h"

namespace velmora::bake {
namespace {

struct Evaluator {
  std::string_view whole, rest;
  const Variables& variables;
  const Origin& origin;

  [[noreturn]] void refuse(std::string_view problem) const {
    origin.refuse(fmt::format("{} in \"{}\"", problem, whole));
  }

  bool take(char sign) {
    if (!rest.starts_with(sign)) return false;
    rest.remove_prefix(1);
    return true;
  }

  float sum() {
    float value = product();
    while (rest.starts_with('+') || rest.starts_with('-')) {
      // Only a plus is taken here. A minus stays for factor(), which negates the next factor: 5-2
      // adds -2 to 5, and 2-3*4 adds -3*4, giving -10.
      take('+');
      value += product();
    }
    return value;
  }

  float product() {
    float value = factor();
    for (;;) {
      if (take('*')) {
        value *= factor();
      } else if (take('/')) {
        value /= factor();
      } else if (take('%')) {
        // The result keeps the sign of the left side: -7%3 is -1.
        value = std::fmod(value, factor());
      } else {
        return value;
      }
    }
  }

  float factor() {
    if (take('-')) return -factor();
    if (take('(')) return bracketed();
    // Names consist of lower-case letters only. One followed directly by a bracket is a function,
    // otherwise a variable.
    const std::string_view name = rest.substr(0, rest.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
    if (name.empty()) return number();
    rest.remove_prefix(name.size());
    if (take('(')) return call(name, bracketed());
    const auto variable = variables.find(name);
    if (variable == variables.end()) refuse(fmt::format("unknown variable \"{}\"", name));
    return variable->second;
  }

  float bracketed() {
    const float value = sum();
    if (!take(')')) refuse("a bracket is not closed");
    return value;
  }

  float number() {
    float value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc{}) refuse("a number is missing");
    rest.remove_prefix(end - rest.data());
    return value;
  }

  float call(std::string_view function, float argument) const {
    if (function == "sin") return std::sin(radians(argument));
    if (function == "cos") return std::cos(radians(argument));
    if (function == "abs") return std::abs(argument);
    if (function == "floor") return std::floor(argument);
    // The argument is rounded to sixteenths, so tiny float differences seldom change the result: 1
    // and 1.02 both use 16.
    if (function == "rnd") return scatter(static_cast<int>(std::lround(argument * 16)), 0);
    refuse(fmt::format("unknown function \"{}\"", function));
  }
};

}  // namespace

float evaluate(std::string_view expression, const Variables& variables, const Origin& origin) {
  Evaluator evaluator{expression, expression, variables, origin};
  const float value = evaluator.sum();
  // sum() stops at the first character it cannot use, so a leftover such as the bracket in "2)" is
  // caught here.
  if (!evaluator.rest.empty()) evaluator.refuse(fmt::format("unexpected \"{}\"", evaluator.rest));
  // Dividing by zero, or taking a remainder by it, does not stop the evaluation but gives infinity
  // or NaN, which is refused at the end.
  if (!std::isfinite(value)) evaluator.refuse("a division by zero");
  return value;
}

}  // namespace velmora::bake

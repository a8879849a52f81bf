#include "soak/Mutation.h"

namespace velmora::soak {
namespace {

const Json WILD_VALUES = Json::parse(R"([
  null, true, false, 0, 1, 2, 3, -1, 0.5, 99, 2147483647, -2147483648, 4294967296, 9223372036854775807, 1e300, -1e300,
  "", "0", "1", "-1", "x", "r1", "1010", "5001", "5023", "../../etc/passwd", "<font size='99'><a href='x'>", "{0}{1}",
  "0|0|0|0|1", "9_9|_", "file:///etc/passwd", [], {}, [[]], [null], [1, 2, 3], {"0": {}}, {"rooms": 5}, [{}, {}]
])");

void mutateOne(Json& value, Random& random) {
  // Going down a level at a time reaches the small sections as often as the large ones.
  if (value.is_structured() && !value.empty() && random.below(8) > 0) {
    const auto child = std::next(value.begin(), random.below(static_cast<int>(value.size())));
    if (random.below(12) > 0) return mutateOne(*child, random);
    value.erase(child);
  } else {
    value = WILD_VALUES[random.below(static_cast<int>(WILD_VALUES.size()))];
  }
}

}  // namespace

void mutateValues(Json& value, Random& random) {
  for (int count = 1 + random.below(6); count > 0 && value.is_structured() && !value.empty(); --count) {
    mutateOne(*std::next(value.begin(), random.below(static_cast<int>(value.size()))), random);
  }
}

std::string mutateBytes(std::string text, Random& random) {
  const std::size_t place = random.below(static_cast<int>(text.size()));
  if (random.below(2) == 0) return text.substr(0, place);
  return text.replace(place, random.below(40), 1 + random.below(8), static_cast<char>(random.below(8)));
}

}  // namespace velmora::soak

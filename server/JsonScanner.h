// Walks JSON text a piece at a time without building it, in a small memory whatever the text's shape. It tells how many
// values the text holds and where the members of its outer objects lie, so that a caller's data is parsed only once it
// is known who sent it and what the parse may cost, and a stored text can be served as it was stored.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Json.h"

namespace velmora::server {

class JsonScanner {
 public:
  /// A member of the outermost object, by its offsets in the whole text.
  struct Member {
    /// As it is written, escapes and all; a long one is cut short.
    std::string_view key;
    /// Its key's opening quote.
    std::size_t begin = 0;
    std::size_t valueBegin = 0;
    /// Just past its value.
    std::size_t end = 0;
    /// The text of a short value that is no object or array, such as a number or a name; empty for any other.
    std::string_view shortValue;
  };
  using OnMember = std::function<void(const Member&)>;

  /// Tells of each member of the outermost object once its value has been read. Text that nests deeper than any data
  /// of the game is not sound.
  explicit JsonScanner(OnMember onMember) : onMember(std::move(onMember)) {}

  void read(std::string_view piece);
  /// False once the text cannot be JSON. Only its structure is checked: a word or a number that JSON does not know is
  /// found by the parse.
  bool isSound() const { return sound; }
  /// Whether what was read is one whole value, with nothing but white space after it.
  bool isWhole() const { return sound && done && !inScalar; }
  std::size_t values() const { return valueCount; }

 private:
  enum class Expect { VALUE, KEY, COLON, NEXT };

  void step(char byte);
  void beginValue(char byte);
  void endValue(std::size_t end);
  void fail() { sound = false; }
  /// Whether what is being read is a key or a short value of a member of the outermost object.
  bool isOuterKey() const { return inKey && depth == 1; }

  const OnMember onMember;
  bool sound = true;
  bool done = false;
  bool inString = false;
  bool inKey = false;
  bool escaped = false;
  bool inScalar = false;
  bool justOpened = false;
  /// Whether the short value of an outer member is being read.
  bool capturing = false;
  Expect expect = Expect::VALUE;
  /// The game's data nests a few levels deep; a text that nests far deeper is no data of the game.
  static constexpr std::size_t MAX_DEPTH = 64;
  /// Whether each open container is an object.
  std::array<bool, MAX_DEPTH> objects{};
  std::size_t depth = 0;
  std::size_t offset = 0;
  std::size_t valueCount = 0;
  /// The outer member being read.
  std::string key;
  std::size_t begin = 0;
  std::size_t valueBegin = 0;
  std::string value;
  bool valueIsShort = false;
};

/// The text of the value of one member of the outermost object; nothing when the text has no such member.
std::optional<std::string_view> memberText(std::string_view text, std::string_view key);

/// A member's key and the JSON text of its value.
using MemberText = std::pair<std::string, std::string>;

/// The text with the given members set in the object that the outermost object holds under `objectKey`, as they would
/// be by an update of the parsed text; nothing when that is no object. The rest of the text stays as it was.
std::optional<std::string> withMembers(std::string_view text, std::string_view objectKey,
                                       const std::vector<MemberText>& members);

}  // namespace velmora::server

#include "server/JsonScanner.h"

#include <set>

namespace velmora::server {
namespace {

/// The game's data nests a few levels deep; a text that nests far deeper is no data of the game.
constexpr std::size_t MAX_DEPTH = 64;
/// Enough for a key, a signature or any short text that a call carries.
constexpr std::size_t SHORT_BYTES = 256;

bool isSpace(char byte) { return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r'; }

/// What numbers and the words true, false and null are made of.
bool isScalarByte(char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || byte == '-' || byte == '+' || byte == '.' ||
         byte == 'E';
}

void append(std::string& text, bool& isLong, char byte) {
  if (text.size() < SHORT_BYTES)
    text += byte;
  else
    isLong = true;
}

}  // namespace

void JsonScanner::read(std::string_view piece) {
  for (std::size_t index = 0; index < piece.size() && sound; ++index, ++offset) {
    // Within a string that nobody asked for, only its end and its escapes matter.
    if (inString && !escaped && capturing == 0 && keyOfMember() == nullptr) {
      const auto stop = piece.find_first_of("\"\\", index);
      if (stop == std::string_view::npos) {
        offset += piece.size() - index;
        return;
      }
      offset += stop - index;
      index = stop;
    }
    step(piece[index]);
  }
}

void JsonScanner::step(char byte) {
  if (inString) {
    if (Open* member = keyOfMember(); member != nullptr && (byte != '"' || escaped))
      append(member->key, member->keyIsLong, byte);
    if (capturing != 0) append(open[capturing - 1].value, open[capturing - 1].valueIsLong, byte);
    if (escaped) {
      escaped = false;
    } else if (byte == '\\') {
      escaped = true;
    } else if (byte == '"') {
      inString = false;
      if (inKey) {
        inKey = false;
        expect = Expect::COLON;
      } else {
        endValue(offset + 1);
      }
    }
    return;
  }
  if (inScalar) {
    if (isScalarByte(byte)) {
      if (capturing != 0) append(open[capturing - 1].value, open[capturing - 1].valueIsLong, byte);
      return;
    }
    inScalar = false;
    endValue(offset);
  }
  if (isSpace(byte)) return;

  const bool wasOpened = justOpened;
  justOpened = false;
  switch (byte) {
    case '"':
      if (expect == Expect::KEY) {
        inString = inKey = true;
        if (Open* member = keyOfMember(); member != nullptr) {
          member->key.clear();
          member->keyIsLong = false;
          member->begin = offset;
        }
      } else if (expect == Expect::VALUE) {
        beginValue(byte);
        inString = true;
      } else {
        fail();
      }
      return;
    case '{':
    case '[':
      if (expect != Expect::VALUE || objects.size() >= MAX_DEPTH) return fail();
      beginValue(byte);
      objects.push_back(byte == '{');
      expect = byte == '{' ? Expect::KEY : Expect::VALUE;
      justOpened = true;
      return;
    case '}':
    case ']':
      if (objects.empty() || objects.back() != (byte == '}') || (expect != Expect::NEXT && !wasOpened)) return fail();
      objects.pop_back();
      endValue(offset + 1);
      return;
    case ',':
      if (expect != Expect::NEXT || objects.empty()) return fail();
      expect = objects.back() ? Expect::KEY : Expect::VALUE;
      return;
    case ':':
      if (expect != Expect::COLON) return fail();
      expect = Expect::VALUE;
      return;
    default:
      if (expect != Expect::VALUE || !isScalarByte(byte)) return fail();
      beginValue(byte);
      inScalar = true;
      return;
  }
}

void JsonScanner::beginValue(char byte) {
  ++valueCount;
  const std::size_t depth = objects.size();
  if (depth == 0 || !objects.back() || depth > open.size()) return;
  Open& member = open[depth - 1];
  member.valueBegin = offset;
  member.value.clear();
  member.valueIsLong = byte == '{' || byte == '[';
  if (!member.valueIsLong) {
    capturing = depth;
    member.value += byte;
  }
}

JsonScanner::Open* JsonScanner::keyOfMember() {
  const std::size_t depth = objects.size();
  return inKey && depth > 0 && depth <= open.size() ? &open[depth - 1] : nullptr;
}

void JsonScanner::endValue(std::size_t end) {
  capturing = 0;
  expect = Expect::NEXT;
  const std::size_t depth = objects.size();
  if (depth == 0) {
    done = true;
    return;
  }
  if (!objects.back() || depth > open.size()) return;
  const Open& member = open[depth - 1];
  onMember({.depth = static_cast<int>(depth),
            .key = member.key,
            .begin = member.begin,
            .valueBegin = member.valueBegin,
            .end = end,
            .shortValue = member.valueIsLong ? std::string_view() : std::string_view(member.value)});
}

std::optional<std::string_view> memberText(std::string_view text, std::string_view key) {
  std::optional<std::string_view> found;
  JsonScanner scanner(1, [&](const JsonScanner::Member& member) {
    // The parse keeps the last of the members of one name.
    if (member.key == key) found = text.substr(member.valueBegin, member.end - member.valueBegin);
  });
  scanner.read(text);
  return scanner.isWhole() ? found : std::nullopt;
}

std::optional<std::string> withMembers(std::string_view text, std::string_view objectKey, const Json& members) {
  const auto object = memberText(text, objectKey);
  if (!object || !object->starts_with('{') || !members.is_object()) return std::nullopt;
  // As an update does, a member that is there takes its new value where it stands, and a new one goes at the end.
  std::vector<std::string> made{};
  std::set<std::string, std::less<>> set;
  JsonScanner scanner(1, [&](const JsonScanner::Member& member) {
    const auto found = members.find(member.key);
    if (found == members.end()) {
      made.emplace_back(object->substr(member.begin, member.end - member.begin));
    } else if (set.emplace(member.key).second) {
      made.push_back(json::dump(found.key()) + ':' + json::dump(*found));
    }
  });
  scanner.read(*object);
  for (const auto& member : members.items())
    if (!set.contains(member.key())) made.push_back(json::dump(member.key()) + ':' + json::dump(member.value()));

  const auto begin = static_cast<std::size_t>(object->data() - text.data());
  std::string joined(text.substr(0, begin));
  joined.reserve(text.size() + json::dump(members).size());
  joined += '{';
  for (const auto& member : made) {
    if (joined.size() > begin + 1) joined += ',';
    joined += member;
  }
  joined += '}';
  joined += text.substr(begin + object->size());
  return joined;
}

}  // namespace velmora::server

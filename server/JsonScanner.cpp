/*
 * Follows JSON structure byte by byte with a small state machine and reports the members of the
 * outermost object by their offsets. read() feeds step(), which tracks what may come next in
 * expect and the open containers in objects, and calls beginValue() and endValue() around each
 * value. All state lives in the scanner, so a text may be split between pieces at any byte, even
 * inside an escape. memberText() and withMembers() use it to find and replace parts of a text
 * without building it.
 */
#include "server/JsonScanner.h"

#include <algorithm>
#include <set>

namespace velmora::server {
namespace {

/// Enough for a key, a signature or any short text that a call carries.
constexpr std::size_t SHORT_BYTES = 256;

bool isSpace(char byte) { return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r'; }

/// What numbers and the words true, false and null are made of.
bool isScalarByte(char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || byte == '-' || byte == '+' || byte == '.' ||
         byte == 'E';
}

/// Keeps the start of a text that may be long.
void append(std::string& text, char byte) {
  if (text.size() < SHORT_BYTES) text += byte;
}

}  // namespace

void JsonScanner::read(std::string_view piece) {
  // index counts within this piece and offset within the whole text, so both must advance
  // together. Reading stops for good once the text is unsound.
  for (std::size_t index = 0; index < piece.size() && sound; ++index, ++offset) {
    // Within a string that nobody asked for, only its end and its escapes matter.
    if (inString && !escaped && !capturing && !isOuterKey()) {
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
    // An outer key is kept without its quotes but with its escapes. A captured value keeps its
    // quotes.
    if (isOuterKey() && (byte != '"' || escaped)) append(key, byte);
    if (capturing) append(value, byte);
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
      if (capturing) append(value, byte);
      return;
    }
    inScalar = false;
    // A number or word has no closing mark, so the first foreign byte ends it and is then handled
    // below. In {"a":12} the brace at offset 7 ends the value that began at 5, and then closes the
    // object.
    endValue(offset);
  }
  if (isSpace(byte)) return;

  // A container may close right after it opened, as in [], but not after a comma, as in [1,].
  // White space returns earlier and leaves the flag alone, so [ ] passes too.
  const bool wasOpened = justOpened;
  justOpened = false;
  switch (byte) {
    case '"':
      if (expect == Expect::KEY) {
        inString = inKey = true;
        if (isOuterKey()) {
          key.clear();
          begin = offset;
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
      if (expect != Expect::VALUE || depth >= MAX_DEPTH) return fail();
      // Called before depth grows, so that a container is judged at the depth of its parent.
      // Closing mirrors this by lowering depth before endValue().
      beginValue(byte);
      objects[depth++] = byte == '{';
      expect = byte == '{' ? Expect::KEY : Expect::VALUE;
      justOpened = true;
      return;
    case '}':
    case ']':
      if (depth == 0 || objects[depth - 1] != (byte == '}') || (expect != Expect::NEXT && !wasOpened)) return fail();
      --depth;
      endValue(offset + 1);
      return;
    case ',':
      if (expect != Expect::NEXT || depth == 0) return fail();
      expect = objects[depth - 1] ? Expect::KEY : Expect::VALUE;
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
  // Containers count as values and keys do not: {"a":[1,2]} holds four.
  ++valueCount;
  // Depth 1 inside an object means a member of the outermost object. Deeper values, and the
  // elements of an outermost array, are counted but not reported.
  if (depth != 1 || !objects[0]) return;
  valueBegin = offset;
  value.clear();
  valueIsShort = capturing = byte != '{' && byte != '[';
  if (capturing) value += byte;
}

void JsonScanner::endValue(std::size_t end) {
  expect = Expect::NEXT;
  if (depth == 0) {
    done = true;
    return;
  }
  if (depth != 1 || !objects[0]) return;
  capturing = false;
  // key and shortValue point into the scanner's own strings, which the next member overwrites, so
  // a callback must copy what it wants to keep. A value that fills all 256 bytes may have been
  // cut, and is passed as empty.
  onMember({.key = key,
            .begin = begin,
            .valueBegin = valueBegin,
            .end = end,
            .shortValue = valueIsShort && value.size() < SHORT_BYTES ? std::string_view(value) : std::string_view()});
}

// The result is a view into the given text and lives no longer than that text does. A fault
// anywhere in the text gives nothing, even if the member was found before it.
std::optional<std::string_view> memberText(std::string_view text, std::string_view key) {
  std::optional<std::string_view> found;
  JsonScanner scanner([&](const JsonScanner::Member& member) {
    // The parse keeps the last of the members of one name.
    if (member.key == key) found = text.substr(member.valueBegin, member.end - member.valueBegin);
  });
  scanner.read(text);
  return scanner.isWhole() ? found : std::nullopt;
}

std::optional<std::string> withMembers(std::string_view text, std::string_view objectKey,
                                       const std::vector<MemberText>& members) {
  const auto object = memberText(text, objectKey);
  if (!object || !object->starts_with('{')) return std::nullopt;
  const auto textOf = [&members](std::string_view key) { return std::ranges::find(members, key, &MemberText::first); };
  // The key is quoted here, but the value goes in as it is and must already be valid JSON.
  const auto member = [](const MemberText& set) { return json::dump(set.first) + ':' + set.second; };
  // As an update does, a member that is there takes its new value where it stands, and a new one goes at the end.
  std::vector<std::string> made;
  // Holds the keys already written. If the object repeats one of them, the new value takes the
  // first place and the later ones are dropped. Setting a to 7 and c to 3 in {"a":1,"b":2} gives
  // {"a":7,"b":2,"c":3}.
  std::set<std::string, std::less<>> placed;
  JsonScanner scanner([&](const JsonScanner::Member& found) {
    if (const auto set = textOf(found.key); set == members.end())
      made.emplace_back(object->substr(found.begin, found.end - found.begin));
    else if (placed.emplace(found.key).second)
      made.push_back(member(*set));
  });
  scanner.read(*object);
  for (const MemberText& set : members)
    if (!placed.contains(set.first)) made.push_back(member(set));

  // Subtracting the pointers works because object is a view into text, not a copy.
  const auto begin = static_cast<std::size_t>(object->data() - text.data());
  std::string joined(text.substr(0, begin));
  joined.reserve(text.size() + 64 * members.size());
  joined += '{';
  for (const auto& part : made) {
    // Just after the brace the size is begin + 1, so the first member gets no comma.
    if (joined.size() > begin + 1) joined += ',';
    joined += part;
  }
  joined += '}';
  joined += text.substr(begin + object->size());
  return joined;
}

}  // namespace velmora::server

/*
 * Turns plain text or markup into clean UTF-8 text, with runs that give each stretch of bytes its
 * format and link. `MarkupReader::read` cuts the markup into tags and text between them; `readTag`
 * recognises a tag and `decodeEntities` resolves the text. A stack of open elements carries the
 * current format: opening a tag pushes a changed copy of the top, closing one pops back, and
 * `append` stamps new text with whatever is on top.
 */
#include "platform/display/Markup.h"

#include <charconv>
#include <map>

#include <glib.h>

#include "platform/core/Text.h"

namespace velmora {
namespace {

constexpr int MAX_FONT_SIZE = 127;

std::string lowerCase(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), g_ascii_tolower);
  return result;
}

// The whole text must be the number: empty, overflowing or trailing input gives nothing. A leading
// minus is read, a plus is not.
std::optional<int> wholeNumber(std::string_view text, int base) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base);
  return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

// The pairs go first; otherwise "\r\n" would become two line breaks.
std::string cleaned(std::string_view text) { return replaceAll(replaceAll(validUtf8(text), "\r\n", "\n"), "\r", "\n"); }

std::optional<std::string> entity(std::string_view name) {
  static const std::map<std::string_view, std::string_view> NAMED{{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                                  {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}};
  if (const auto found = NAMED.find(name); found != NAMED.end()) return std::string(found->second);
  if (!name.starts_with('#')) return std::nullopt;
  const auto code = name.starts_with("#x") ? wholeNumber(name.substr(2), 16) : wholeNumber(name.substr(1), 10);
  // Surrogates and codes beyond Unicode are refused here, so the result stays valid UTF-8.
  if (!code || *code <= 0 || g_unichar_validate(*code) == 0) return std::nullopt;
  std::array<char, 6> bytes{};
  return std::string(bytes.data(), g_unichar_to_utf8(*code, bytes.data()));
}

std::string decodeEntities(std::string_view text) {
  constexpr std::size_t LONGEST = 10;
  std::string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The window holds the `&` and the `;` too. For "&amp;" the semicolon is at 4, the name is the
    // 3 bytes between, and `at` moves on by 4 plus the loop's own step. Decoded text is not read
    // again, so "&amp;lt;" gives "&lt;".
    const std::size_t length = text[at] == '&' ? text.substr(at, LONGEST).find(';') : std::string_view::npos;
    const auto decoded = length != std::string_view::npos ? entity(text.substr(at + 1, length - 1)) : std::nullopt;
    result += decoded ? std::string_view(*decoded) : text.substr(at, 1);
    if (decoded) at += length;
  }
  return result;
}

struct Tag {
  std::string name;
  bool closes = false;
  std::map<std::string, std::string> attributes;
};

/// `inside` is what stands between the angle brackets.
std::optional<Tag> readTag(std::string_view inside) {
  Tag tag{.closes = inside.starts_with('/')};
  inside.remove_prefix(tag.closes ? 1 : 0);
  // Cuts `count` bytes off the front; when a search found nothing, `npos` takes all that is left.
  const auto take = [&](std::size_t count) {
    const std::string_view taken = inside.substr(0, count);
    inside.remove_prefix(taken.size());
    return taken;
  };
  tag.name = lowerCase(take(inside.find_first_of(" /\t\n")));
  if (tag.name != "font" && tag.name != "b" && tag.name != "i" && tag.name != "u" && tag.name != "br" &&
      tag.name != "a" && tag.name != "p") {
    return std::nullopt;
  }
  while (inside.find('=') != std::string_view::npos) {
    const std::string key = lowerCase(trim(take(inside.find('='))));
    inside = trim(inside.substr(1));
    // A quoted value runs to the same quote, a bare one to the next space. From `color="#FF0000"
    // size=12` come "#FF0000" and "12". A repeated key keeps its last value.
    const bool quoted = inside.starts_with('"') || inside.starts_with('\'');
    const char last = quoted ? take(1).front() : ' ';
    tag.attributes[key] = decodeEntities(take(inside.find(last)));
    take(1);
  }
  return tag;
}

class MarkupReader {
 public:
  explicit MarkupReader(const TextFormat& format) : result{.align = format.align}, open{{.format = format}} {}

  StyledText read(std::string_view markup) {
    while (!markup.empty()) {
      const std::size_t end = markup.front() == '<' ? markup.find_first_of("<>", 1) : std::string_view::npos;
      auto tag =
          end != std::string_view::npos && markup[end] == '>' ? readTag(markup.substr(1, end - 1)) : std::nullopt;
      // What is not a known tag stays as text up to the next `<`. That search starts at 1, so each
      // piece has at least one byte and the loop ends.
      const std::string_view piece = markup.substr(0, tag ? end + 1 : markup.find('<', 1));
      if (!tag) {
        append(decodeEntities(piece));
      } else if (tag->closes) {
        close(*tag);
      } else {
        begin(*tag);
      }
      markup.remove_prefix(piece.size());
    }
    return std::move(result);
  }

 private:
  struct Element {
    std::string name;
    TextFormat format;
    std::string href;
  };

  void append(const std::string& text) {
    const std::size_t start = result.text.size();
    result.text += text;
    result.runs.push_back({start, result.text.size(), open.back().format, open.back().href});
  }

  void begin(Tag& tag) {
    if (tag.name == "br") return append("\n");
    Element element = open.back();
    element.name = tag.name;
    element.format.bold |= tag.name == "b";
    element.format.italic |= tag.name == "i";
    element.format.underline |= tag.name == "u";
    if (tag.name == "a") element.href = tag.attributes["href"];
    if (tag.name == "font") applyFont(tag, element.format);
    // The break is added before the element is pushed, so it takes the surrounding format.
    if (tag.name == "p") beginParagraph(lowerCase(tag.attributes["align"]));
    open.push_back(std::move(element));
  }

  static void applyFont(Tag& tag, TextFormat& format) {
    const std::string_view color = tag.attributes["color"];
    if (color.starts_with('#')) format.color = wholeNumber(color.substr(1), 16).value_or(format.color) & 0xFFFFFF;
    const std::string_view size = tag.attributes["size"];
    // On a size of 12, "+2" gives 14, "-20" is held at 1, and a plain "200" becomes 127. An
    // unreadable size changes nothing.
    if (const auto number = wholeNumber(size.substr(size.starts_with('+') ? 1 : 0), 10)) {
      const bool relative = size.starts_with('+') || size.starts_with('-');
      format.size = std::clamp<double>(*number + (relative ? format.size : 0), 1, MAX_FONT_SIZE);
    }
    if (tag.attributes.contains("face")) format.font = tag.attributes["face"];
  }

  void beginParagraph(std::string_view align) {
    if (!result.text.empty() && !result.text.ends_with('\n')) append("\n");
    // The alignment belongs to the whole text, so the last paragraph that names one decides.
    if (align == "left") result.align = TextAlign::LEFT;
    if (align == "center") result.align = TextAlign::CENTER;
    if (align == "right") result.align = TextAlign::RIGHT;
  }

  void close(const Tag& tag) {
    // Finds the innermost element of that name and drops it with all opened inside it: after
    // `<b><i>x</b>` neither style is left. The bottom element has an empty name, which no tag has,
    // so `open` never runs empty.
    const auto found = std::ranges::find(open.rbegin(), open.rend(), tag.name, &Element::name);
    if (found != open.rend()) open.erase(found.base() - 1, open.end());
  }

  StyledText result;
  std::vector<Element> open;
};

}  // namespace

StyledText StyledText::fromPlain(std::string_view text, const TextFormat& format) {
  StyledText result{.text = cleaned(text), .align = format.align};
  result.runs.push_back({0, result.text.size(), format});
  return result;
}

StyledText StyledText::fromMarkup(std::string_view markup, const TextFormat& format) {
  return MarkupReader(format).read(cleaned(markup));
}

}  // namespace velmora

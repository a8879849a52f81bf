/*
 * Picks the first field named `s` out of a URL-encoded form while the bytes come in, undoes its
 * escapes and feeds the text to a JSON scanner, which hands back the members that the signature
 * needs. The place in a name, a value or an escape is kept between calls of `read`, so a piece may
 * end anywhere. `check` judges that state and has a meaning only after the last piece.
 * `percentDecode` and `formField` work on text that is already whole.
 */
#include "server/ArrivingForm.h"

#include "server/Call.h"
#include "server/Secret.h"

namespace velmora::server {
namespace {

constexpr char ENVELOPE_FIELD = 's';

int hexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

/// The text of a short member as the parse would read it; null when it is missing or no JSON.
Json shortJson(const std::string& text) { return text.empty() ? Json() : json::parse(text).value_or(Json()); }

}  // namespace

std::optional<std::string> percentDecode(std::string_view encoded) {
  std::string value;
  value.reserve(encoded.size());
  for (std::size_t index = 0; index < encoded.size(); ++index) {
    if (encoded[index] == '+') {
      value += ' ';
    } else if (encoded[index] != '%') {
      value += encoded[index];
    } else {
      // Two digits must follow, so a text that ends in %4 is refused without a read past its end.
      // For %2F, high is 2 and low is 15, which gives 47, a slash.
      const int high = index + 2 < encoded.size() ? hexDigit(encoded[index + 1]) : -1;
      const int low = high >= 0 ? hexDigit(encoded[index + 2]) : -1;
      if (low < 0) return std::nullopt;
      value += static_cast<char>(high * 16 + low);
      index += 2;
    }
  }
  return value;
}

std::optional<std::string> formField(std::string_view form, std::string_view name) {
  // In a=1&b=2, which has 7 bytes, the fields start at 0 and 4; the next start, 8, ends the loop.
  for (std::size_t start = 0; start <= form.size();) {
    const auto end = std::min(form.find('&', start), form.size());
    const auto pair = form.substr(start, end - start);
    const auto equals = pair.find('=');
    if (pair.substr(0, equals) == name)
      return percentDecode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
    start = end + 1;
  }
  return std::nullopt;
}

// The callback holds `this`, so the form has to stay at the address where it was built.
ArrivingForm::ArrivingForm()
    : envelope([this](const JsonScanner::Member& member) {
        // The parse keeps the last of the members of one name.
        for (const auto& [name, value] : {std::pair{"uid", &uid}, std::pair{"key", &key}, std::pair{"sig", &signature}})
          if (member.key == name) *value = member.shortValue;
      }) {}

void ArrivingForm::read(std::string_view piece) {
  decoded.reserve(piece.size());
  for (std::size_t index = 0; index < piece.size(); ++index) {
    const char byte = piece[index];
    if (inEnvelope && escapeDigits == 0 && byte != '%' && byte != '+' && byte != '&') {
      // Most of an envelope needs no undoing.
      const auto plain = std::min(piece.find_first_of("%+&", index), piece.size());
      decoded.append(piece.substr(index, plain - index));
      index = plain - 1;
    } else if (inEnvelope && byte != '&') {
      readEnvelope(byte);
    } else if (byte == '&') {
      // Only the first field of the envelope's name counts, as it does for the handler.
      if (inEnvelope || (inName && nameIsOurs && nameLength == 1)) envelopeFound = true;
      if (inEnvelope) flush();
      inEnvelope = false;
      inName = true;
      nameIsOurs = !envelopeFound;
      nameLength = 0;
    } else if (inName && byte == '=') {
      inName = false;
      // `nameIsOurs` is still true for an empty name, so the length decides that =x is no
      // envelope.
      inEnvelope = nameIsOurs && nameLength == 1;
    } else if (inName) {
      nameIsOurs = nameIsOurs && nameLength == 0 && byte == ENVELOPE_FIELD;
      ++nameLength;
    }
  }
  flush();
}

void ArrivingForm::flush() {
  envelope.read(decoded);
  decoded.clear();
}

void ArrivingForm::readEnvelope(char byte) {
  if (escapeDigits > 0) {
    const int digit = hexDigit(byte);
    brokenEscape = brokenEscape || digit < 0;
    // Of %4A, the first digit leaves 4 in `escapeHigh` and the second appends 4 * 16 + 10 = 74. A
    // byte that is no digit spoils the result, but `brokenEscape` stays set and `check` refuses
    // the form.
    if (--escapeDigits == 1) {
      escapeHigh = digit;
    } else {
      decoded += static_cast<char>(escapeHigh * 16 + digit);
    }
  } else if (byte == '%') {
    escapeDigits = 2;
  } else {
    decoded += byte == '+' ? ' ' : byte;
  }
}

Code ArrivingForm::check(std::string_view secret, std::string_view path, std::size_t maxValues) const {
  // The last field has no & behind it to set `envelopeFound`, so the state in which the form ended
  // counts too.
  const bool found = envelopeFound || inEnvelope || (inName && nameIsOurs && nameLength == 1);
  if (!found || brokenEscape || escapeDigits > 0 || !envelope.isWhole()) return Code::MALFORMED;
  try {
    if (!isSignature(json::toText(shortJson(signature)), secret, Call::shortText(shortJson(uid)), path,
                     Call::shortText(shortJson(key))))
      return Code::BAD_SIGNATURE;
  } catch (const Refusal& refusal) {
    return refusal.code;
  }
  // Judged last, so that only a signed call is told that it is too large.
  return envelope.values() > maxValues ? Code::TOO_LARGE : Code::SUCCESS;
}

}  // namespace velmora::server

// The form of a call, read as it arrives: the escapes of its envelope are undone into a scanner, so that once its last
// byte is in the server knows whether the call is signed and how many values its data holds, having kept nothing but
// the body itself. A caller without the secret is refused before anything of its data is parsed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/JsonScanner.h"
#include "server/Refusal.h"

namespace velmora::server {

class ArrivingForm {
 public:
  ArrivingForm();

  void read(std::string_view piece);
  /// Once the whole form is read: whether it holds an envelope that the secret signed for `path`, whose data holds
  /// at most `maxValues` values. Only the handler tells whether the signer may make the call.
  Code check(std::string_view secret, std::string_view path, std::size_t maxValues) const;

 private:
  void readEnvelope(char byte);
  void flush();

  JsonScanner envelope;
  /// What was undone of the escapes of the piece being read.
  std::string decoded;
  std::string uid;
  std::string key;
  std::string signature;
  bool inName = true;
  /// Whether the name read so far is the envelope's, and whether its value is being read now or was read.
  bool nameIsOurs = true;
  bool inEnvelope = false;
  bool envelopeFound = false;
  bool brokenEscape = false;
  /// The digits of an escape still to come, and the value of the first.
  int escapeDigits = 0;
  int escapeHigh = 0;
  std::size_t nameLength = 0;
};

/// Undoes the escapes of a URL or a form; nothing when one of them is broken.
std::optional<std::string> percentDecode(std::string_view encoded);
/// The value of one field of a URL-encoded form; nothing when the form has no such field or it is not well encoded.
std::optional<std::string> formField(std::string_view form, std::string_view name);

}  // namespace velmora::server

// The byte-level encodings of the wire: MD5 digests, Base64 and URL-encoded forms.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

/// Field names and values, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

std::string base64(std::string_view bytes);

/// Escapes every byte but letters, digits and `-._~`.
std::string percentEncode(std::string_view text);

/// The body of an `application/x-www-form-urlencoded` request.
std::string encodeForm(const Form& form);

}  // namespace velmora

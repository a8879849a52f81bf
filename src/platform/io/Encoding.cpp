/*
 * Turns bytes into text that can travel in requests, with OpenSSL doing the digest and the Base64,
 * and `encodeForm` building on `percentEncode`.
 */
#include "platform/io/Encoding.h"

#include <array>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace velmora {
namespace {

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(length), ""));
}

std::string base64(std::string_view bytes) {
  // Every started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
  // EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<int>(bytes.size()));
  return text;
}

std::string percentEncode(std::string_view text) {
  constexpr std::string_view DIGITS = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    // A negative char would index before the digits. As unsigned, byte 0xE9 is 233, so 233 / 16 =
    // 14 and 233 % 16 = 9 give %E9.
    const auto byte = static_cast<unsigned char>(c);
    if (isUnreserved(c)) {
      encoded += c;
    } else {
      encoded += {'%', DIGITS[byte / 16], DIGITS[byte % 16]};
    }
  }
  return encoded;
}

std::string encodeForm(const Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    // A field adds at least its `=`, so the body is empty only before the first one.
    if (!body.empty()) body += '&';
    body += percentEncode(name) + '=' + percentEncode(value);
  }
  return body;
}

}  // namespace velmora

/*
 * Makes and keeps the server's secret, and checks the signatures built with it. The secret lives
 * in a file in a folder for the owner alone, and is made anew when that file is not usable.
 */
#include "server/Secret.h"

#include <algorithm>
#include <fstream>
#include <random>

#include <fmt/format.h>
#include <openssl/crypto.h>

#include "platform/io/Encoding.h"
#include "platform/io/Files.h"

namespace velmora::server {
namespace fs = std::filesystem;
namespace {

constexpr int SECRET_LENGTH = 32;
constexpr std::string_view SECRET_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

}  // namespace

std::string randomText(std::string_view alphabet, int length) {
  std::random_device source;
  // Both bounds are included, so 36 characters give positions 0 to 35. The alphabet must not be
  // empty, or the upper bound would wrap around.
  std::uniform_int_distribution<std::size_t> position(0, alphabet.size() - 1);
  std::string text(static_cast<std::size_t>(length), ' ');
  std::ranges::generate(text, [&] { return alphabet[position(source)]; });
  return text;
}

std::string storedSecret(const fs::path& dataDir) {
  const auto file = privateFolder(dataDir) / "secret";
  // A file of any other length, such as an empty one, is treated as having no secret and is
  // overwritten.
  if (auto kept = readFile(file); kept && kept->size() == SECRET_LENGTH) return *kept;

  // Not flushed to the disk, since the first frame waits for this and a lost secret is simply made again.
  auto secret = randomText(SECRET_ALPHABET, SECRET_LENGTH);
  std::ofstream out(file);
  std::error_code error;
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
  // The secret is written only after the file has been narrowed to its owner. If that fails the
  // file stays empty, and the next call makes a different secret.
  if (!error) out << secret;
  return secret;
}

bool isSignature(std::string_view signature, std::string_view secret, std::string_view uid, std::string_view path,
                 std::string_view key) {
  const auto expected = md5Hex(fmt::format("{}|{}|{}|{}", uid, path, secret, key));
  // The lengths are compared first because the comparison reads that many bytes from both sides.
  // CRYPTO_memcmp takes the same time wherever the bytes differ.
  return signature.size() == expected.size() && CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

// Errors are ignored and the path is returned regardless, so a folder that could not be made shows
// up when a file in it is opened.
fs::path privateFolder(const fs::path& dataDir) {
  auto folder = dataDir / ".server";
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  fs::permissions(folder, fs::perms::owner_all, ignored);
  return folder;
}

}  // namespace velmora::server

// The stand-in server as the game reaches it: signed calls over HTTP, and the server as a program of its own.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace velmora::server {

inline constexpr auto TEST_SECRET = "A-SECRET-FOR-TESTS";
inline constexpr auto FORM = "application/x-www-form-urlencoded";

/// The form of a call as the game signs it.
std::string signedForm(const std::string& uid, std::string_view path, const Json& data,
                       const char* secret = TEST_SECRET);
/// The reply; null when the connection was broken off.
Json post(const std::string& url, std::string_view path, const std::string& body, const char* type = FORM);

/// The server as a program of its own, serving a folder of the test's with the test's secret.
class StandAlone {
 public:
  /// Throws when it does not start listening.
  explicit StandAlone(const std::filesystem::path& dataDir);
  StandAlone(const StandAlone&) = delete;
  StandAlone& operator=(const StandAlone&) = delete;
  ~StandAlone();

  static std::string command(const std::filesystem::path& dataDir);

  /// Answers how it ended, as `waitpid` tells it.
  int stop(int signal);
  /// What it holds in memory now, in bytes.
  std::size_t residentBytes() const;
  /// The most that it has held in memory so far, in bytes.
  std::size_t peakResidentBytes() const;

  std::string url;

 private:
  std::size_t statusBytes(std::string_view field) const;

  FILE* output;
  int process = 0;
};

}  // namespace velmora::server

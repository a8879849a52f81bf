#include "StandAlone.h"

#include <csignal>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <httplib.h>

#include "platform/io/Encoding.h"
#include "support/Paths.h"

namespace velmora::server {

std::string signedForm(const std::string& uid, std::string_view path, const Json& data, const char* secret) {
  const auto signature = md5Hex(fmt::format("{}|{}|{}|17", uid, path, secret));
  return encodeForm({{"s", json::dump({{"data", data}, {"sig", signature}, {"uid", uid}, {"key", "17"}})}});
}

Json post(const std::string& url, std::string_view path, const std::string& body, const char* type) {
  const auto result = httplib::Client(url).Post(std::string(path), body, type);
  return result ? json::parse(result->body).value_or(Json()) : Json();
}

StandAlone::StandAlone(const std::filesystem::path& dataDir) : output(popen(command(dataDir).c_str(), "r")) {
  std::array<char, 64> address{};
  if (std::fscanf(output, "%d Listening on %63s", &process, address.data()) != 2) {
    pclose(output);
    throw std::runtime_error("the stand-alone server does not start");
  }
  url = address.data();
}

StandAlone::~StandAlone() {
  if (output != nullptr) stop(SIGKILL);
}

std::string StandAlone::command(const std::filesystem::path& dataDir) {
  return fmt::format("echo $$; VELMORA_SECRET={} exec '{}' --data-dir '{}' --content '{}'", TEST_SECRET,
                     (paths::programs() / "velmora-server").string(), dataDir.string(), paths::bakedData().string());
}

int StandAlone::stop(int signal) {
  kill(process, signal);
  const int status = pclose(output);
  output = nullptr;
  return status;
}

std::size_t StandAlone::residentBytes() const { return statusBytes("VmRSS:"); }

std::size_t StandAlone::peakResidentBytes() const { return statusBytes("VmHWM:"); }

std::size_t StandAlone::statusBytes(std::string_view field) const {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  constexpr std::size_t KIB = 1024;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stoul(line.substr(line.find_first_not_of(" \t", field.size()))) * KIB;
  }
  return 0;
}

}  // namespace velmora::server

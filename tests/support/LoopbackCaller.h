// A connection made by hand from a loopback address of its choice, which sends what it is told and nothing more: a
// slow or idle caller of a server on this machine.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace velmora {

class LoopbackCaller {
 public:
  /// Throws when the server takes no connection.
  explicit LoopbackCaller(const std::string& url, const std::string& from = "127.0.0.1");
  LoopbackCaller(const LoopbackCaller&) = delete;
  LoopbackCaller& operator=(const LoopbackCaller&) = delete;
  ~LoopbackCaller();

  void send(std::string_view bytes) const;
  /// What the server sends until it closes the connection, or until the time is up.
  std::string answer(std::chrono::milliseconds patience) const;
  bool isClosedWithin(std::chrono::milliseconds patience) const;
  /// Whether the server has read all that was sent, with nothing left in either end's queue, within the time.
  bool isTakenWithin(std::chrono::milliseconds patience) const;

  /// Loopback addresses other than the usual one, so that many callers share out the cap that each address has.
  static std::string address(std::size_t index);

 private:
  int descriptor;
};

/// Raises the limit of open files to at least `count`, as far as the hard limit allows.
void allowOpenFiles(std::size_t count);

}  // namespace velmora

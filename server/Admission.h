// Who may hold the stand-in server's connections and memory: a cap on the connections of one address and of all, and
// a budget for the bodies of requests in flight. Whatever it grants it takes back when the grant goes.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace velmora::server {

class Admission {
 public:
  struct Limits {
    std::size_t connections = 0;
    std::size_t connectionsPerAddress = 0;
    std::size_t bodyBytes = 0;
  };

  /// Gives back what it holds when it goes; it must not outlive its admission.
  class Grant {
   public:
    Grant(Grant&& other) noexcept;
    Grant& operator=(Grant&&) = delete;
    ~Grant();

   private:
    friend Admission;
    Grant(Admission& owner, std::string address, std::size_t bytes);

    Admission* owner;
    std::string address;
    std::size_t bytes;
  };

  explicit Admission(Limits limits) : limits(limits) {}

  /// Nothing when the address, or everybody together, already holds as many connections as allowed.
  std::optional<Grant> connection(const std::string& address);
  /// Nothing when the bodies in flight would hold more than the budget together.
  std::optional<Grant> body(std::size_t bytes);

  std::size_t connections() const { return connectionCount; }
  std::size_t bodyBytes() const { return bodyByteCount; }

 private:
  void release(const Grant& grant);

  const Limits limits;
  std::map<std::string, std::size_t, std::less<>> perAddress;
  std::size_t connectionCount = 0;
  std::size_t bodyByteCount = 0;
};

}  // namespace velmora::server

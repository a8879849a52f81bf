#include "server/Admission.h"

#include <utility>

namespace velmora::server {

Admission::Grant::Grant(Admission& owner, std::string address, std::size_t bytes)
    : owner(&owner), address(std::move(address)), bytes(bytes) {}

Admission::Grant::Grant(Grant&& other) noexcept
    : owner(std::exchange(other.owner, nullptr)), address(std::move(other.address)), bytes(other.bytes) {}

Admission::Grant::~Grant() {
  if (owner != nullptr) owner->release(*this);
}

std::optional<Admission::Grant> Admission::connection(const std::string& address) {
  std::size_t& held = perAddress[address];
  if (held >= limits.connectionsPerAddress || connectionCount >= limits.connections) {
    if (held == 0) perAddress.erase(address);
    return std::nullopt;
  }
  ++held;
  ++connectionCount;
  return Grant(*this, address, 0);
}

std::optional<Admission::Grant> Admission::body(std::size_t bytes) {
  if (bytes > limits.bodyBytes - bodyByteCount) return std::nullopt;
  bodyByteCount += bytes;
  return Grant(*this, {}, bytes);
}

void Admission::release(const Grant& grant) {
  bodyByteCount -= grant.bytes;
  if (grant.address.empty()) return;
  --connectionCount;
  if (const auto found = perAddress.find(grant.address); found != perAddress.end() && --found->second == 0)
    perAddress.erase(found);
}

}  // namespace velmora::server

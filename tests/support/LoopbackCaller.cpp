/*
 * Opens a plain TCP connection to a server on this machine from a chosen loopback address, sends
 * raw bytes, and observes how the server reacts. Reading and waiting run against a fixed deadline
 * on the steady clock. Whether the server has read everything is taken from Linux's table of
 * connections, because a finished `send` only means that the kernel has the bytes.
 */
#include "support/LoopbackCaller.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora {
namespace {

// Appended to what was received, so one string tells both the bytes and the end of the connection.
constexpr std::string_view CLOSED = "<closed>";
constexpr std::size_t CHUNK_BYTES = 4096;
constexpr std::size_t OTHER_ADDRESSES = 10;

/// An end of a connection as the kernel's table of connections writes it.
std::string tableEnd(const sockaddr_in& end) {
  return fmt::format("{:08X}:{:04X}", end.sin_addr.s_addr, ntohs(end.sin_port));
}

/// The bytes that wait in the kernel between two ends: not yet taken from the sender, or not yet read by the receiver.
std::size_t queuedBetween(const std::string& sender, const std::string& receiver) {
  // A loopback connection has a row for each end. The fifth field is "unsent:unread" in
  // hexadecimal, so the sender's row counts before the colon and the receiver's after it;
  // "00000010:00000000" in the sender's row is 16 bytes. The heading has no colon there and is
  // skipped.
  std::ifstream table("/proc/net/tcp");
  std::size_t queued = 0;
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues;
    fields >> slot >> local >> remote >> state >> queues;
    const auto colon = queues.find(':');
    if (colon == std::string::npos) continue;
    if (local == sender && remote == receiver) queued += std::stoul(queues.substr(0, colon), nullptr, 16);
    if (local == receiver && remote == sender) queued += std::stoul(queues.substr(colon + 1), nullptr, 16);
  }
  return queued;
}

sockaddr_in loopback(const std::string& address, int port) {
  sockaddr_in found{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, address.c_str(), &found.sin_addr);
  return found;
}

}  // namespace

// Only the port is taken from `url`, after its last colon; the host is always 127.0.0.1. Binding
// to port 0 lets the kernel choose a free source port.
LoopbackCaller::LoopbackCaller(const std::string& url, const std::string& from)
    : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
  const auto source = loopback(from, 0);
  const auto server = loopback("127.0.0.1", std::stoi(url.substr(url.rfind(':') + 1)));
  if (bind(descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
      connect(descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
    // The destructor does not run when a constructor throws, so the socket is closed here.
    close(descriptor);
    throw std::runtime_error("the server takes no connection from " + from);
  }
}

LoopbackCaller::~LoopbackCaller() { close(descriptor); }

// MSG_NOSIGNAL keeps a connection closed by the server from ending the test process with SIGPIPE.
void LoopbackCaller::send(std::string_view bytes) const {
  ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string LoopbackCaller::answer(std::chrono::milliseconds patience) const {
  const auto end = std::chrono::steady_clock::now() + patience;
  std::string received;
  for (std::array<char, CHUNK_BYTES> chunk{};;) {
    pollfd waiting{.fd = descriptor, .events = POLLIN};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    // Clamped to zero because a negative timeout makes `poll` wait without end.
    if (poll(&waiting, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) break;
    const auto count = recv(descriptor, chunk.data(), chunk.size(), 0);
    // Zero is an orderly close and a negative count an error such as a reset; both count as
    // closed.
    if (count <= 0) return received.append(CLOSED);
    received.append(chunk.data(), static_cast<std::size_t>(count));
  }
  return received;
}

// Takes in whatever arrives meanwhile, so a later `answer` does not see those bytes.
bool LoopbackCaller::isClosedWithin(std::chrono::milliseconds patience) const {
  return answer(patience).ends_with(CLOSED);
}

bool LoopbackCaller::isTakenWithin(std::chrono::milliseconds patience) const {
  sockaddr_in own{};
  sockaddr_in peer{};
  socklen_t size = sizeof own;
  getsockname(descriptor, reinterpret_cast<sockaddr*>(&own), &size);
  size = sizeof peer;
  getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size);
  const auto end = std::chrono::steady_clock::now() + patience;
  for (;;) {
    // Looked at before the deadline is checked, so even a patience of zero gets one look.
    if (queuedBetween(tableEnd(own), tableEnd(peer)) == 0) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds{10});
  }
}

std::string LoopbackCaller::address(std::size_t index) {
  return fmt::format("127.0.0.{}", 2 + index % OTHER_ADDRESSES);
}

void allowOpenFiles(std::size_t count) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  // Never lowers the limit. With a soft limit of 1024 and a hard one of 4096, a count of 8000
  // gives 4096 and a count of 500 leaves 1024.
  limit.rlim_cur = std::max(limit.rlim_cur, std::min(limit.rlim_max, static_cast<rlim_t>(count)));
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace velmora

#include "server/Admission.h"

#include <utility>

namespace velmora::server {
namespace {

/// Seconds for each byte that went: the most for whoever has taken the least in the longest time.
double slowness(Admission::Clock::time_point since, Admission::Clock::time_point now, std::size_t bytes) {
  return std::chrono::duration<double>(now - since).count() / static_cast<double>(bytes + 1);
}

/// The holder whose worth is the greatest, among those that may give way; null when there is none.
template <typename Holders, typename Worth>
auto* mostOf(Holders& holders, Worth worth) {
  decltype(&holders.front()) found = nullptr;
  double most = 0;
  for (auto& holder : holders) {
    const auto value = worth(holder);
    if (value && (found == nullptr || *value > most)) {
      found = &holder;
      most = *value;
    }
  }
  return found;
}

}  // namespace

Admission::Place::Place(Place&& other) noexcept : owner(std::exchange(other.owner, nullptr)), holder(other.holder) {}

Admission::Place::~Place() {
  if (owner == nullptr) return;
  if (!holder->closed) owner->release(*holder);
  owner->holders.erase(holder);
}

void Admission::Place::waiting(Clock::time_point since) {
  owner->releaseReply(*holder);
  holder->stage = Stage::WAITING;
  holder->since = since;
}

bool Admission::Place::received(std::size_t bytes, Clock::time_point now) {
  if (holder->closed) return false;
  Admission& admission = *owner;
  // A body that the caller sends as fast as it can has arrived long before any other could take its place.
  while (bytes > admission.limits.bodyBytes - admission.bodyByteCount) {
    auto* longest = mostOf(admission.holders, [&](const Holder& other) -> std::optional<double> {
      if (&other == &*holder || other.closed || other.stage != Stage::WAITING || other.bodyBytes == 0) return {};
      return std::chrono::duration<double>(now - other.since).count();
    });
    if (longest == nullptr || longest->since >= holder->since) return false;
    admission.closeToMakeRoom(*longest);
  }
  holder->bodyBytes += bytes;
  admission.bodyByteCount += bytes;
  return true;
}

void Admission::Place::answering() { holder->stage = Stage::ANSWERING; }

bool Admission::Place::writing(const Reply& reply, Clock::time_point now) {
  Admission& admission = *owner;
  admission.releaseBody(*holder);
  admission.releaseReply(*holder);
  holder->stage = Stage::WRITING;
  holder->since = now;
  holder->taken = 0;
  if (holder->closed || reply->size() > admission.limits.replyBytes) return false;
  std::size_t& readers = admission.readersOf[reply.get()];
  if (readers == 0) {
    while (reply->size() > admission.limits.replyBytes - admission.replyByteCount) {
      auto* slowest = mostOf(admission.holders, [&](const Holder& other) -> std::optional<double> {
        if (&other == &*holder || other.closed || other.stage != Stage::WRITING) return {};
        return slowness(other.since, now, other.taken);
      });
      if (slowest == nullptr) {
        admission.readersOf.erase(reply.get());
        return false;
      }
      admission.closeToMakeRoom(*slowest);
    }
    admission.replyByteCount += reply->size();
  }
  ++readers;
  holder->reply = reply;
  return true;
}

void Admission::Place::taken(std::size_t bytes) { holder->taken += bytes; }

std::optional<Admission::Place> Admission::connection(Clock::time_point now, std::function<void()> close) {
  if (connectionCount >= limits.connections) {
    auto* longest = mostOf(holders, [&](const Holder& other) -> std::optional<double> {
      if (other.closed || other.stage != Stage::WAITING) return {};
      return std::chrono::duration<double>(now - other.since).count();
    });
    if (longest == nullptr) return std::nullopt;
    closeToMakeRoom(*longest);
  }
  ++connectionCount;
  holders.push_back({.close = std::move(close), .since = now});
  return Place(*this, std::prev(holders.end()));
}

Admission::Reply Admission::share(std::string text) {
  constexpr std::size_t SWEEP_AT = 64;
  if (sharedReplies.size() >= SWEEP_AT)
    std::erase_if(sharedReplies, [](const auto& entry) { return entry.second.expired(); });
  auto& shared = sharedReplies[std::hash<std::string>()(text)];
  if (auto found = shared.lock(); found && *found == text) return found;
  auto made = std::make_shared<const std::string>(std::move(text));
  shared = made;
  return made;
}

void Admission::closeToMakeRoom(Holder& holder) {
  release(holder);
  holder.closed = true;
  holder.close();
}

void Admission::releaseBody(Holder& holder) {
  bodyByteCount -= holder.bodyBytes;
  holder.bodyBytes = 0;
}

void Admission::releaseReply(Holder& holder) {
  if (!holder.reply) return;
  const auto readers = readersOf.find(holder.reply.get());
  if (--readers->second == 0) {
    replyByteCount -= holder.reply->size();
    readersOf.erase(readers);
  }
  holder.reply.reset();
}

void Admission::release(Holder& holder) {
  releaseBody(holder);
  releaseReply(holder);
  --connectionCount;
}

}  // namespace velmora::server

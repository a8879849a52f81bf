/*
 * Shares out a server's connections and the bytes of its request bodies and replies, each under a
 * limit. A connection gets a Place, whose calls record the stage it is in and ask for room. When a
 * limit is reached, the holder that has kept its share longest without progress is closed, or else
 * the newcomer is refused. A closed holder gives back its share at once but stays listed until its
 * Place is destroyed. Nothing here takes a lock, so calls must not overlap.
 */
#include "server/Admission.h"

#include <utility>

namespace velmora::server {
namespace {

double secondsBetween(Admission::Clock::time_point since, Admission::Clock::time_point now) {
  return std::chrono::duration<double>(now - since).count();
}

/// The holder whose worth is the greatest, among those that may give way; null when there is none.
template <typename Holders, typename Worth>
auto* mostOf(Holders& holders, Worth worth) {
  decltype(&holders.front()) found = nullptr;
  double most = 0;
  for (auto& holder : holders) {
    const auto value = worth(holder);
    // No value means that the holder may not give way. The null check lets a first worth of 0 win,
    // and between equals the earlier one stays.
    if (value && (found == nullptr || *value > most)) {
      found = &holder;
      most = *value;
    }
  }
  return found;
}

}  // namespace

// The Place moved from loses its owner, so only one destructor gives the share back.
Admission::Place::Place(Place&& other) noexcept : owner(std::exchange(other.owner, nullptr)), holder(other.holder) {}

Admission::Place::~Place() {
  if (owner == nullptr) return;
  // A holder that was closed to make room has been released already; a second release would lower
  // the counts twice.
  if (!holder->closed) owner->release(*holder);
  owner->holders.erase(holder);
}

void Admission::Place::waiting(Clock::time_point since) {
  owner->releaseReply(*holder);
  holder->stage = Stage::WAITING;
  holder->since = since;
}

void Admission::Place::receiving(Clock::time_point now) {
  holder->stage = Stage::RECEIVING;
  holder->since = now;
}

// False means that the body may not go on, because the connection was closed or no room could be
// made.
bool Admission::Place::received(std::size_t bytes, Clock::time_point now) {
  if (holder->closed) return false;
  Admission& admission = *owner;
  // A body that the caller sends as fast as it can has arrived long before any other could take its place.
  while (bytes > admission.limits.bodyBytes - admission.bodyByteCount) {
    auto* longest = mostOf(admission.holders, [&](const Holder& other) -> std::optional<double> {
      if (&other == &*holder || other.closed || other.stage != Stage::RECEIVING || other.bodyBytes == 0) return {};
      return secondsBetween(other.since, now);
    });
    // Only a body that began earlier gives way, so two bodies cannot push each other out in turn.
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
  // The request has been read by now, so its body makes room before the reply asks for any.
  admission.releaseBody(*holder);
  admission.releaseReply(*holder);
  holder->stage = Stage::WRITING;
  holder->since = holder->lastTaken = now;
  holder->written = holder->taken = 0;
  // A reply above the whole limit would not fit even if everyone else were closed, so nobody is.
  if (holder->closed || reply->size() > admission.limits.replyBytes) return false;
  // Counted by the address of the text: a reply shared by many readers takes its bytes once, with
  // the first. Closing others below may erase their entries, and this reference has to survive
  // that.
  std::size_t& readers = admission.readersOf[reply.get()];
  if (readers == 0) {
    // A reader that takes its reply would only come back for it, so only one that stands still gives way. The system
    // tells what each has taken, which no completed write shows of a slow reader until much has gone.
    if (admission.replyByteCount + reply->size() > admission.limits.replyBytes) {
      for (Holder& other : admission.holders)
        if (&other != &*holder && !other.closed && other.stage == Stage::WRITING) admission.update(other, now);
    }
    while (admission.replyByteCount + reply->size() > admission.limits.replyBytes) {
      auto* stillest = mostOf(admission.holders, [&](const Holder& other) -> std::optional<double> {
        if (&other == &*holder || other.closed || other.stage != Stage::WRITING) return {};
        if (now - other.lastTaken < admission.limits.stillAfter) return {};
        return secondsBetween(other.lastTaken, now);
      });
      if (stillest == nullptr) {
        // Takes back the entry that the lookup above created.
        admission.readersOf.erase(reply.get());
        return false;
      }
      // This frees the other reply's text only if that was its last reader, so the loop checks
      // again.
      admission.closeToMakeRoom(*stillest);
    }
    admission.replyByteCount += reply->size();
  }
  ++readers;
  holder->reply = reply;
  return true;
}

void Admission::Place::sent(std::size_t bytes, Clock::time_point now) {
  if (holder->closed || !holder->reply) return;
  holder->written += bytes;
  owner->update(*holder, now);
}

// At the limit a newcomer gets in only if an idle or slow connection can be closed for it; nullopt
// refuses it.
std::optional<Admission::Place> Admission::connection(Clock::time_point now, std::function<void()> close,
                                                      std::function<std::size_t()> queued) {
  if (connectionCount >= limits.connections) {
    auto* longest = idlest(now);
    if (longest == nullptr) return std::nullopt;
    closeToMakeRoom(*longest);
  }
  ++connectionCount;
  holders.push_back({.close = std::move(close), .queuedNow = std::move(queued), .since = now});
  return Place(*this, std::prev(holders.end()));
}

// Gives equal texts one object, so that writing counts them once. Only weak pointers are kept, and
// the text goes with its last holder.
Admission::Reply Admission::share(std::string text) {
  constexpr std::size_t SWEEP_AT = 64;
  if (sharedReplies.size() >= SWEEP_AT)
    std::erase_if(sharedReplies, [](const auto& entry) { return entry.second.expired(); });
  auto& shared = sharedReplies[std::hash<std::string>()(text)];
  // Different texts can have the same hash, so the text itself is compared. In that case the newer
  // one takes the slot, and the older lives on with its readers.
  if (auto found = shared.lock(); found && *found == text) return found;
  auto made = std::make_shared<const std::string>(std::move(text));
  shared = made;
  return made;
}

// Connections waiting for a request go first; only when there are none does a body that lags
// behind give way.
Admission::Holder* Admission::idlest(Clock::time_point now) {
  if (auto* waiting = mostOf(holders, [&](const Holder& other) -> std::optional<double> {
        if (other.closed || other.stage != Stage::WAITING) return {};
        return secondsBetween(other.since, now);
      }))
    return waiting;
  // How long ago a body that kept the steady pace would have sent what this one has.
  return mostOf(holders, [&](const Holder& other) -> std::optional<double> {
    if (other.closed || other.stage != Stage::RECEIVING) return {};
    // At a steady 1,000 bytes a second, 4,000 bytes after 10 seconds are 6 seconds behind. A body
    // ahead of the pace comes out negative and is spared.
    const double behind = secondsBetween(other.since, now) -
                          static_cast<double>(other.bodyBytes) / static_cast<double>(limits.steadyBytesPerSecond);
    return behind > 0 ? std::optional(behind) : std::nullopt;
  });
}

// What was written and is no longer queued has been taken: 100 written with 30 queued makes 70.
// The time moves only when that grows, so a reader that stands still keeps its old one. The cap
// stops the subtraction from going below zero.
void Admission::update(Holder& holder, Clock::time_point now) {
  const auto queued = std::min(holder.queuedNow(), holder.written);
  replyByteCount += queued;
  replyByteCount -= holder.queued;
  holder.queued = queued;
  if (holder.written - queued > holder.taken) {
    holder.taken = holder.written - queued;
    holder.lastTaken = now;
  }
}

void Admission::closeToMakeRoom(Holder& holder) {
  release(holder);
  // Marked before close is called, so that if the call destroys the Place, its destructor does not
  // release again.
  holder.closed = true;
  holder.close();
}

void Admission::releaseBody(Holder& holder) {
  bodyByteCount -= holder.bodyBytes;
  holder.bodyBytes = 0;
}

// The bytes queued belong to this connection alone, while those of the text go only with its last
// reader.
void Admission::releaseReply(Holder& holder) {
  if (!holder.reply) return;
  replyByteCount -= holder.queued;
  holder.queued = 0;
  const auto readers = readersOf.find(holder.reply.get());
  if (--readers->second == 0) {
    replyByteCount -= holder.reply->size();
    readersOf.erase(readers);
  }
  holder.reply.reset();
}

// Must run once for each holder, as the connection count drops each time.
void Admission::release(Holder& holder) {
  releaseBody(holder);
  releaseReply(holder);
  --connectionCount;
}

}  // namespace velmora::server

// Who may hold the stand-in server's connections and memory: a cap on the connections of all callers together, and
// budgets for the bodies of requests and for the replies in flight. When one is spent it makes room by closing whoever
// has held its share longest for the least: never the newcomer, never a call that is being answered, and never a body
// or a reply that moves at a steady pace while another stands still.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace velmora::server {

class Admission {
 public:
  using Clock = std::chrono::steady_clock;
  /// A reply's text, shared by all who are sent the same.
  using Reply = std::shared_ptr<const std::string>;

  struct Limits {
    std::size_t connections = 0;
    std::size_t bodyBytes = 0;
    std::size_t replyBytes = 0;
    /// The least pace of a body that is not given way for another caller.
    std::size_t steadyBytesPerSecond = 0;
    /// How long a reader has taken nothing when it counts as standing still, and may give way for another reply.
    Clock::duration stillAfter{};
  };

 private:
  enum class Stage { WAITING, RECEIVING, ANSWERING, WRITING };

  struct Holder {
    std::function<void()> close;
    std::function<std::size_t()> queuedNow;
    Stage stage = Stage::WAITING;
    /// Since when it has waited for its request, has been sent its body, or has been written its reply.
    Clock::time_point since;
    std::size_t bodyBytes = 0;
    Reply reply;
    /// What of its reply waits in the system for the caller to take it, which is charged to the caller too.
    std::size_t queued = 0;
    std::size_t written = 0;
    std::size_t taken = 0;
    /// When the caller last took a byte of its reply.
    Clock::time_point lastTaken;
    bool closed = false;
  };
  using Holders = std::list<Holder>;

 public:
  /// One connection's place and what it holds. Gives all back when it goes; it must not outlive its admission.
  class Place {
   public:
    Place(Place&& other) noexcept;
    Place& operator=(Place&&) = delete;
    ~Place();

    /// Its headers are not whole yet, or it is kept alive for its next request, since the given time: it is the first
    /// to be closed to make room.
    void waiting(Clock::time_point since);
    /// Its headers are whole, and its body begins to arrive.
    void receiving(Clock::time_point now);
    /// Charges what of the body has arrived. False when no upload that began before it can make room.
    bool received(std::size_t bytes, Clock::time_point now);
    /// The request is whole and is being answered; its body is held until the reply is written.
    void answering();
    /// Charges the reply, once for all who share it. False when the readers that stand still cannot make room.
    bool writing(const Reply& reply, Clock::time_point now);
    /// So many more bytes of its reply went to the system.
    void sent(std::size_t bytes, Clock::time_point now);
    /// Closed to make room for others.
    bool isClosed() const { return holder->closed; }

   private:
    friend Admission;
    Place(Admission& owner, Holders::iterator holder) : owner(&owner), holder(holder) {}

    Admission* owner;
    Holders::iterator holder;
  };

  explicit Admission(Limits limits) : limits(limits) {}

  /// When all places are held, the connection that has waited longest for a whole request is closed to make room;
  /// nothing when every one of them is being answered. A cap of each address would lock the player out of a server on
  /// the player's own machine, where every caller has the same address.
  /// `queued` tells what was written to the connection that its caller has not taken yet.
  std::optional<Place> connection(Clock::time_point now, std::function<void()> close,
                                  std::function<std::size_t()> queued);
  /// The same text as a reply in flight, or a new one.
  Reply share(std::string text);

  std::size_t connections() const { return connectionCount; }
  std::size_t bodyBytes() const { return bodyByteCount; }
  std::size_t replyBytes() const { return replyByteCount; }

 private:
  /// Who has sent nothing useful for longest: a request whose headers are not whole, then a body behind the steady
  /// pace; null when every connection is being answered or sends at that pace.
  Holder* idlest(Clock::time_point now);
  void closeToMakeRoom(Holder& holder);
  /// Learns what a reader has taken since it was last asked.
  void update(Holder& holder, Clock::time_point now);
  void releaseBody(Holder& holder);
  void releaseReply(Holder& holder);
  void release(Holder& holder);

  const Limits limits;
  Holders holders;
  std::unordered_map<const std::string*, std::size_t> readersOf;
  std::unordered_map<std::size_t, std::weak_ptr<const std::string>> sharedReplies;
  std::size_t connectionCount = 0;
  std::size_t bodyByteCount = 0;
  std::size_t replyByteCount = 0;
};

}  // namespace velmora::server

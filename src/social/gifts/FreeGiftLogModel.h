// Counts the gifts sent and the requests made today, in a flag of the device. The server keeps counts of its own.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Object.h"

namespace velmora {

class FreeGiftLogModel final : public Object {
 public:
  FreeGiftLogModel() { load(); }

  int sendedTodayAmount() { return total(SENDED); }
  int requestedTodayAmount() { return total(REQUESTED); }
  int sendedCountToday(const std::string& uid) { return count(SENDED, uid); }
  int requestedCountToday(const std::string& uid) { return count(REQUESTED, uid); }
  /// Neither counts past the limit for one friend.
  void markSended(const std::string& uid) { mark(SENDED, uid); }
  void markRequest(const std::string& uid) { mark(REQUESTED, uid); }

  void cleanElapsedData();
  void reset();

 private:
  using Counts = Json::object_t;
  /// One day's counts by friend, in the order they were first made, and their sums. A count stays as it was saved,
  /// because an older form holds truth values there.
  struct Day {
    std::optional<Counts> sended;
    int sendedAmount = 0;
    std::optional<Counts> requested;
    int requestedAmount = 0;

    void fields(auto&& field) {
      field("sended", sended);
      field("sendedAmount", sendedAmount);
      field("requested", requested);
      field("requestedAmount", requestedAmount);
    }
  };
  struct Tally {
    std::optional<Counts> Day::*byFriend;
    int Day::*total;
  };
  static constexpr Tally SENDED{&Day::sended, &Day::sendedAmount};
  static constexpr Tally REQUESTED{&Day::requested, &Day::requestedAmount};

  void load();
  void save() const;
  /// Today's entry, read from the log the first time it is asked for on a day. One that lacks a map starts afresh,
  /// and is saved at once.
  Day& today();
  void store();
  int total(Tally tally);
  int count(Tally tally, const std::string& uid);
  void mark(Tally tally, const std::string& uid);

  /// An entry for each day; only today's is read.
  Json log;
  std::string dayRead;
  Day day;
};

}  // namespace velmora

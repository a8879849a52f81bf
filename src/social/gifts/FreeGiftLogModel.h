// Counts the gifts sent and the requests made today, in a flag of the device. The server keeps counts of its own.
#pragma once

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
  /// The keys of a day's counts by friend, and of their sum.
  struct Tally {
    const char* byFriend;
    const char* total;
  };
  static constexpr Tally SENDED{"sended", "sendedAmount"};
  static constexpr Tally REQUESTED{"requested", "requestedAmount"};

  void load();
  void save() const;
  Json& today();
  int total(Tally tally);
  int count(Tally tally, const std::string& uid);
  void mark(Tally tally, const std::string& uid);

  Json log;
};

}  // namespace velmora

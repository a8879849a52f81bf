// The timed coin bag: a countdown that grows with the home value. Only the bag's area starts it, and the head-up
// display does not show that, so in play the model just carries its saved section.
#pragma once

#include <cstdint>

#include "base/signals/Signal.h"
#include "shell/manager/BaseMonitorModel.h"

namespace velmora {

class CollectionModel final : public BaseMonitorModel {
 public:
  Signal completed{this};
  /// After every tick, the last one included.
  Signal ticked{this};

  std::string_view key() const override { return "collection"; }
  /// Keys that the section lacks leave their fields alone.
  void fill(const Json& section) override { json::readInto(section, record); }
  Json encode() const override { return json::write(record); }
  void reset(const Json& section);

  /// Begins a countdown, which is never shorter than an earlier one, or without `restart` resumes the saved one.
  void start(bool restart, int homeValue);
  /// Ends the countdown at once.
  void runFirst() { complete(); }

  /// 0 until the first countdown.
  std::int64_t startAt() const { return record.startAt; }
  bool isCompleted() const { return record.isCompleted; }
  int leftTime() const { return _leftTime; }
  int timeDuration() const { return record.timeDuration; }
  int maxTimeDuration() const { return record.maxTimeDuration; }
  int collectionCoin() const { return record.collectionCoin; }
  void setCollectionCoin(int coins) { record.collectionCoin = coins; }

 private:
  struct CollectionRecord {
    bool isCompleted = false;
    std::int64_t startAt = 0;
    int timeDuration = 0;
    int maxTimeDuration = 0;
    int collectionCoin = 0;

    void fields(auto&& field) {
      field("isCompleted", isCompleted);
      field("startAt", startAt);
      field("timeDuration", timeDuration);
      field("maxTimeDuration", maxTimeDuration);
      field("collectionCoin", collectionCoin);
    }
  };

  void tick();
  void complete();

  CollectionRecord record;
  int _leftTime = 0;
};

}  // namespace velmora

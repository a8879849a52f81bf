// A mission as the configuration describes it, and the live conditions and prizes that are made from that.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Object.h"

namespace velmora {

/// Any other type is the id of a room. Common missions run side by side; every other type has one at a time.
namespace MissionType {
inline constexpr std::string_view COMMON = "common";
inline constexpr std::string_view FRIEND = "friend";
}  // namespace MissionType

struct MissionRuleDefinition {
  std::string name;
  std::string value;

  void fields(auto&& field) {
    field("name", name);
    field("value", value);
  }
};

struct MissionConditionDefinition {
  /// Chooses the monitor.
  std::string action;
  /// What a delivered item must be; empty or 0 allows any.
  std::string cate;
  std::string subCate;
  int star = 0;
  int count = 1;

  void fields(auto&& field) {
    field("action", action);
    field("cate", cate);
    field("subCate", subCate);
    field("star", star);
    field("count", count);
  }
};

struct MissionAttributes {
  static constexpr int NO_SKIP = -1;

  std::string type;
  int sort = 1000;
  std::string room;
  int silence = 0;
  int needguide = 0;
  int skipcost = NO_SKIP;

  void fields(auto&& field) {
    field("type", type);
    field("sort", sort);
    field("room", room);
    field("silence", silence);
    field("needguide", needguide);
    field("skipcost", skipcost);
  }
};

struct MissionDefinition {
  int mid = 0;
  MissionAttributes attributes;
  std::vector<MissionRuleDefinition> rules;
  std::vector<MissionConditionDefinition> conditions;
  /// Each holds one amount, under the name of its currency.
  std::vector<std::map<std::string, int>> prizes;

  void fields(auto&& field) {
    field("mid", mid);
    field("attributes", attributes);
    field("rules", rules);
    field("conditions", conditions);
    field("prizes", prizes);
  }
};

class MissionCondition final : public Object, public MissionConditionDefinition {
 public:
  MissionCondition(MissionConditionDefinition definition, std::string room, std::string desc)
      : MissionConditionDefinition(std::move(definition)), room(std::move(room)), desc(std::move(desc)) {}

  bool isCompleted() const { return value >= count; }

  const std::string room;
  /// With {0} for the value and {1} for the count.
  const std::string desc;
  /// The progress; for a guide, the number of steps done.
  int value = 0;
};

using MissionConditions = std::vector<Ref<MissionCondition>>;

enum class MissionPrizeType { COIN, CASH, EXPERIENCE };

struct MissionPrize {
  MissionPrizeType type;
  int count;
};

}  // namespace velmora

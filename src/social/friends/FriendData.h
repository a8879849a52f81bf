// What the game knows of other players: a friend or suggested player, the help given to a friend, and a Facebook
// friend.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/ItemCareType.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"

namespace velmora {

/// A name that another player chose, as one short line. An endless one would take seconds to lay out, and one of many
/// lines would cover what lies around it.
std::string readPlayerName(const Json& value);

/// Its texts come from other players, and are plain.
class FriendData final : public Object {
 public:
  /// Keys that the record lacks leave their fields alone; an unknown key is reported and skipped.
  void merge(const Json& source);

  const std::string& uid() const { return record.uid; }
  /// The code that players type to add this one.
  const std::string& ucode() const { return record.ucode; }
  std::string name() const;
  const std::string& headURL() const { return _headURL; }
  int homeValue() const { return record.homeValue; }
  int level() const { return record.level; }
  int socialLevel() const { return record.socialLevel; }
  int socialExp() const { return record.socialExp; }
  const std::string& version() const { return record.version; }
  /// The built-in friend whom every player has.
  bool isDefault() const { return record.isDefault; }
  const std::string& connectId() const { return record.connectId; }
  bool isvip() const { return record.isvip; }

  std::int64_t lastVisit() const { return record.lastVisit; }
  void setLastVisit(std::int64_t seconds) { record.lastVisit = seconds; }
  /// Never visited.
  bool isNew() const { return record.lastVisit == 0; }
  /// Visited today.
  bool isVisited() const;

 private:
  struct Record {
    std::string uid, ucode, version, connectId;
    int homeValue = 0, level = 0, socialLevel = 0, socialExp = 0;
    std::int64_t lastVisit = 0;
    bool isDefault = false, isvip = false;

    void fields(auto&& field) {
      field("uid", uid);
      field("ucode", ucode);
      field("version", version);
      field("connectId", connectId);
      field("homeValue", homeValue);
      field("level", level);
      field("socialLevel", socialLevel);
      field("socialExp", socialExp);
      field("lastVisit", lastVisit);
      field("isDefault", isDefault);
      field("isvip", isvip);
    }
  };

  Record record;
  std::string _name;
  std::string _headURL;
};

/// Each reply makes a new list, so a view can tell the one it shows from a later one. Null until the first reply.
using FriendList = std::shared_ptr<const std::vector<Ref<FriendData>>>;

/// The help marks at one friend's house.
struct FriendNativeData {
  void addCare(ItemCareType type, std::int64_t time);
  void care(ItemCareType type);
  void clearTimes() { careTimes = 0; }
  Json encode() const;
  void merge(const Json& source);

  ItemCareType lastCareType = ItemCareType::CLEAN;
  int careTimes = 0;
  /// Of the last mark or help.
  std::int64_t lastTriggerTime = 0;
  /// The marks that still wait for help, oldest first.
  std::vector<ItemCareType> careItemArray;
};

struct FBUserData {
  std::string id;
  std::string name;
  /// The address of the profile picture.
  std::string image;
};

}  // namespace velmora

// The Facebook page: the friends there who play too, each added with a tap, and a story that invites the rest.
#pragma once

#include <span>
#include <string_view>

#include "social/friends/FriendData.h"
#include "ui/page/FlipPage.h"

namespace velmora {

class FBFriendUnit final : public PageCellBase {
 public:
  void reset(const FBUserData& user);
  void onClick() override;

 private:
  std::string connectId;
};

/// The page of a social network.
class PlatformPanel : public Sprite {
 public:
  virtual void fillData(std::span<const FBUserData> users) = 0;
};

class FBPlatformPanel final : public PlatformPanel {
 public:
  FBPlatformPanel();

  /// The first list with anybody in it stays for the run.
  void fillData(std::span<const FBUserData> users) override;

 private:
  /// A line in the middle of the page, where the friends would be.
  void showNote(std::string_view key);

  Ref<Sprite> listArea;
  bool hasList = false;
};

}  // namespace velmora

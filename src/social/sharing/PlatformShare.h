// Inviting friends with a story on the player's Facebook feed.
#pragma once

#include "platform/core/Event.h"
#include "social/SocialCommand.h"
#include "ui/popup/NormalPopup.h"

namespace velmora {

/// Every type leads to the Facebook story.
class PlatformShareEvent final : public Event {
 public:
  static constexpr EventType<PlatformShareEvent> SHARE_FB{"shareFB"};
  static constexpr EventType<PlatformShareEvent> SHARE_WEIXIN{"shareWeixin"};
  static constexpr EventType<PlatformShareEvent> SHARE_QZONE{"shareQzone"};

  explicit PlatformShareEvent(EventType<PlatformShareEvent> type) : Event(type, Bubbles::YES) {}
};

class PlatformSharePopup final : public NormalPopup {
 public:
  // The text is shown as markup, so the caller escapes whatever plain text it puts in.
  PlatformSharePopup(std::string title, std::string text);

  // Made in the constructor, so that the command can listen to it as soon as the popup exists. The
  // popup itself only places it.
  const Ref<LabelButton> shareButton;

 private:
  void createBG() override;
  void createContent() override;

  std::string text;
};

class PlatformShareCommand final : public FacebookCommand {
 public:
  void execute() override;

 private:
  void share();
  void onLoggedIn() override;

  // Weak, so that the command does not keep a closed popup alive.
  Weak<PlatformSharePopup> popup;
};

}  // namespace velmora

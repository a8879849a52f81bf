#include "ui/popup/EscapeKey.h"

#include <algorithm>

#include "base/framework/IInjector.h"
#include "missions/guides/ArrowMotion.h"
#include "missions/guides/GuidePopups.h"
#include "missions/monitors/guide/GuideMissionMonitor.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "shell/Game.h"
#include "ui/button/ButtonBase.h"

namespace velmora {
namespace {

/// Every close button of the game carries this in its name, its picture's: "CloseButton", "CloseButtonBig" of the
/// camera, "StuffPanelCloseButton".
constexpr std::string_view CLOSE_BUTTON = "CloseButton";

bool isCloseButton(const DisplayObject& object) {
  return dynamic_cast<const ButtonBase*>(&object) != nullptr && object.name().find(CLOSE_BUTTON) != std::string::npos;
}

/// The close button that a tap could reach, the one drawn on top first; null when there is none.
DisplayObject* reachableCloseButton(Stage& stage, DisplayObject& object) {
  if (!object.visible()) return nullptr;
  if (isCloseButton(object)) {
    const DisplayObject* hit = stage.targetAt(object.globalBounds().center());
    const auto* button = dynamic_cast<const Sprite*>(&object);
    return hit == &object || (button != nullptr && button->contains(hit)) ? &object : nullptr;
  }
  auto* sprite = dynamic_cast<Sprite*>(&object);
  if (sprite == nullptr) return nullptr;
  const auto children = sprite->children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (DisplayObject* found = reachableCloseButton(stage, **child)) return found;
  }
  return nullptr;
}

bool showsGuide(const DisplayObject& object) {
  if (!object.visible()) return false;
  if (dynamic_cast<const GuidePopupBase*>(&object) != nullptr || dynamic_cast<const Arrow*>(&object) != nullptr)
    return true;
  const auto* sprite = dynamic_cast<const Sprite*>(&object);
  return sprite != nullptr &&
         std::ranges::any_of(sprite->children(), [](const auto& child) { return showsGuide(*child); });
}

/// Only while its text, popup or arrow shows: a guide whose text waits behind another popup leaves that popup to the
/// key.
bool isGuideHoldingTheScreen(const Stage& stage) {
  const auto* turn = Game::injector().getInstance<GuideTurn>();
  return turn != nullptr && turn->holder && showsGuide(stage);
}

}  // namespace

// The listener holds this weakly, and goes with it.
EscapeKey::EscapeKey(Stage& stage) : stage(&stage) {
  stage.addEventListener(KeyEvent::KEY_DOWN, {this, &EscapeKey::onKeyDown});
}

// A tap on the button itself, so that the key does all that the button's own listeners do, at a press or a click.
void EscapeKey::onKeyDown(const KeyEvent& event) {
  if (event.key != Key::ESCAPE || isGuideHoldingTheScreen(*stage)) return;
  const DisplayObject* button = reachableCloseButton(*stage, *stage);
  if (button == nullptr) return;
  const Point pointer = stage->pointerPosition();
  const Point centre = button->globalBounds().center();
  stage->pressPointer(centre);
  stage->releasePointer(centre);
  stage->movePointer(pointer);
}

}  // namespace velmora

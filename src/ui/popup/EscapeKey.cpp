#include "ui/popup/EscapeKey.h"

#include "base/framework/IInjector.h"
#include "missions/monitors/guide/GuideMissionMonitor.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "shell/Game.h"
#include "ui/button/ButtonBase.h"

namespace velmora {
namespace {

/// Every close button of the game carries this at the end of its name.
constexpr std::string_view CLOSE_BUTTON = "CloseButton";

bool isCloseButton(const DisplayObject& object) {
  return dynamic_cast<const ButtonBase*>(&object) != nullptr && object.name().ends_with(CLOSE_BUTTON);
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

bool isGuideHoldingTheScreen() {
  const auto* turn = Game::injector().getInstance<GuideTurn>();
  return turn != nullptr && turn->holder;
}

}  // namespace

// The listener holds this weakly, and goes with it.
EscapeKey::EscapeKey(Stage& stage) : stage(&stage) {
  stage.addEventListener(KeyEvent::KEY_DOWN, {this, &EscapeKey::onKeyDown});
}

// A tap on the button itself, so that the key does all that the button's own listeners do, at a press or a click.
void EscapeKey::onKeyDown(const KeyEvent& event) {
  if (event.key != Key::ESCAPE || isGuideHoldingTheScreen()) return;
  const DisplayObject* button = reachableCloseButton(*stage, *stage);
  if (button == nullptr) return;
  const Point pointer = stage->pointerPosition();
  const Point centre = button->globalBounds().center();
  stage->pressPointer(centre);
  stage->releasePointer(centre);
  stage->movePointer(pointer);
}

}  // namespace velmora

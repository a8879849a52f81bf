/*
 * Runs a corner menu whose buttons slide out from behind the option button and back again. The
 * table from menu() pairs the buttons with their resting places, and the constructor, openMenu and
 * closeMenu all walk it. A click on the camera, settings or wall button is emitted as an event for
 * the owner to act on; the wall handlers also swap their two buttons, and openResidents shows its
 * popup directly.
 */
#include "ui/info/OptionArea.h"

#include "economy/residents/NPCSettingPopup.h"
#include "platform/tween/Tween.h"
#include "shell/Game.h"
#include "shell/native/GAUtil.h"
#include "ui/info/InfoPartEvent.h"

namespace velmora {
namespace {

/// Behind the option button, where the menu's buttons come from.
constexpr Point FOLDED{7, 7};
constexpr double MOTION_SECONDS = 0.3;

}  // namespace

OptionArea::OptionArea()
    : npcButton(addNew<AssetButton>("NPCSmallIcon")),
      cameraButton(addNew<AssetButton>("CameraIcon")),
      lowWallButton(addNew<AssetButton>("WallModeIcon1")),
      highWallButton(make<AssetButton>("WallModeIcon2")),
      settingButton(addNew<AssetButton>("MainIcon")),
      optionButton(addNew<AssetButton>("OptionAreaButton")),
      closeButton(addNew<AssetButton>("OptionAreaCloseButton")) {
  // Both wall buttons are placed here, although highWallButton is not on the display yet, so that
  // it already has its position and visibility when showWalls swaps it in.
  for (const auto& [button, place] : menu()) {
    button->moveTo(place);
    button->setVisible(false);
  }
  closeButton->setVisible(false);

  optionButton->addEventListener(PointerEvent::CLICK, {this, &OptionArea::openMenu});
  closeButton->addEventListener(PointerEvent::CLICK, {this, &OptionArea::closeMenu});
  npcButton->addEventListener(PointerEvent::CLICK, {this, &OptionArea::openResidents});
  lowWallButton->addEventListener(PointerEvent::CLICK, {this, &OptionArea::showWalls});
  highWallButton->addEventListener(PointerEvent::CLICK, {this, &OptionArea::hideWalls});
  cameraButton->addEventListener(PointerEvent::CLICK, {this, [this] { emit(OptionAreaEvent::TAKE_PHOTO); }});
  settingButton->addEventListener(PointerEvent::CLICK, {this, [this] { emit(OptionAreaEvent::SETTING); }});
}

std::array<OptionArea::MenuEntry, 5> OptionArea::menu() const {
  return {{{npcButton.get(), {6, -193}},
           {cameraButton.get(), {183, -92}},
           {lowWallButton.get(), {106, -166}},
           {highWallButton.get(), {106, -166}},
           {settingButton.get(), {207, 8}}}};
}

void OptionArea::openMenu() {
  optionButton->setVisible(false);
  closeButton->setVisible(true);
  for (const auto& [button, place] : menu()) {
    // Without this, a closing still under way would reach its putAway and hide a button that has
    // just been opened.
    Tween::killTweensOf(button);
    button->setVisible(true);
    button->moveTo(FOLDED);
    Tween::to(button, MOTION_SECONDS, {.x = place.x, .y = place.y});
  }
}

void OptionArea::closeMenu() {
  optionButton->setVisible(true);
  closeButton->setVisible(false);
  for (const MenuEntry& entry : menu()) {
    // The entry is captured by value, because the array from menu() is gone by the time the tween
    // ends.
    const auto putAway = [entry] {
      entry.button->setVisible(false);
      entry.button->moveTo(entry.place);
    };
    Tween::killTweensOf(entry.button);
    Tween::to(entry.button, MOTION_SECONDS, {.x = FOLDED.x, .y = FOLDED.y}, {.onComplete = {this, putAway}});
  }
}

void OptionArea::showWalls() {
  emit(OptionAreaEvent::SHOW_WALL);
  // Index 0 puts the button behind optionButton and closeButton, so that it still folds away
  // beneath them.
  addChildAt(highWallButton.get(), 0);
  removeChild(lowWallButton.get());
}

void OptionArea::hideWalls() {
  emit(OptionAreaEvent::HIDE_WALL);
  addChildAt(lowWallButton.get(), 0);
  removeChild(highWallButton.get());
}

void OptionArea::openResidents() {
  Game::popupManager().popup(make<NPCSettingPopup>().get());
  GAUtil::logClick("npc");
}

}  // namespace velmora

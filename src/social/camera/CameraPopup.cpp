/*
 * Draws the viewfinder over the house and turns a press of the shutter into a picture. The popup
 * itself only lays out its frames and buttons and fires `confirmed`. Its mediator puts the rest of
 * the interface away while it is registered, and on that signal draws the world into a picture,
 * writes it out, hands it to the photo album and opens the share popup. Whatever onRegister hides
 * or disables has to be brought back in onRemove.
 */
#include "social/camera/CameraPopup.h"

#include "base/controls/SoundManager.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "houseview/map/Map.h"
#include "houseview/world/WorldPart.h"
#include "platform/extensions/ImageInfo.h"
#include "shell/Game.h"
#include "shell/native/GAUtil.h"
#include "shell/native/toolkit/Toolkit.h"
#include "social/camera/ScreenPhotoSharePopup.h"
#include "ui/asset/Asset.h"
#include "ui/asset/SoundName.h"
#include "ui/button/ButtonFactory.h"
#include "ui/info/InfoPart.h"

namespace velmora {
namespace {

constexpr double OUTER_CORNER = 100;
constexpr double INNER_CORNER = 25;
constexpr double PHOTO_SCALE = 0.75;
constexpr Argb OPAQUE_WHITE = 0xFFFFFFFF;

Ref<Picture> photograph(const DisplayObject& scene) {
  const DeviceConfig& device = Config::DEVICE();
  // The casts drop fractions: a device of 1024 by 768 gives a photo of 768 by 576.
  auto photo =
      make<Picture>(static_cast<int>(device.width() * PHOTO_SCALE), static_cast<int>(device.height() * PHOTO_SCALE), 1);
  // Has to come before the drawing, so that places which the scene leaves uncovered are white.
  photo->fill(OPAQUE_WHITE);
  // Uses the same factor as the picture's size, so one device-sized area of the scene fills the
  // picture.
  photo->draw(scene, Matrix::scaling(PHOTO_SCALE, PHOTO_SCALE));
  return photo;
}

}  // namespace

CameraRectangle::CameraRectangle(double width, double height, double cornerLength) {
  for (const Point corner : {Point{0, 0}, Point{width, 0}, Point{width, height}, Point{0, height}}) {
    // Both arms point into the rectangle. At the corner {width, 0}, `along` is -cornerLength and
    // `across` is +cornerLength, so the line runs left and down from there.
    const Point along{corner.x == 0 ? cornerLength : -cornerLength, 0};
    const Point across{0, corner.y == 0 ? cornerLength : -cornerLength};
    graphics().drawLine({corner + along, corner, corner + across}, {.color = COLOR, .width = THINKNESS});
  }
}

void CameraPopup::show() { Game::popupManager().popup(make<CameraPopup>().get(), {.mask = false, .block = false}); }

CameraPopup::CameraPopup() {
  // The size is set first because the frames, the circle and the buttons below are all placed from
  // it.
  popupWidth = Config::DEVICE().width() - 2 * PADDING;
  popupHeight = Config::DEVICE().height() - 2 * PADDING;
  displayTime = 0;

  addNew<CameraRectangle>(popupWidth, popupHeight, OUTER_CORNER);
  addNew<CameraRectangle>(INNER_WIDTH, INNER_HEIGHT, INNER_CORNER)
      ->moveTo((popupWidth - INNER_WIDTH) / 2.0, (popupHeight - INNER_HEIGHT) / 2.0);
  DisplayUtil::add(Asset::getBitmap("Circle").get(), this, popupWidth / 2.0, popupHeight / 2.0, Aligns::CENTER);

  const auto closeButton = ButtonFactory::createAssetButton("CloseButtonBig");
  DisplayUtil::add(closeButton.get(), this, BUTTON_PADDING, popupHeight - BUTTON_PADDING, Aligns::BOTTOM_LEFT);
  closeButton->addEventListener(PointerEvent::CLICK, {this, &CameraPopup::close});
  const auto shutter = ButtonFactory::createAssetButton("CameraBigIcon");
  DisplayUtil::add(shutter.get(), this, popupWidth - BUTTON_PADDING, popupHeight - BUTTON_PADDING,
                   Aligns::BOTTOM_RIGHT);
  shutter->addEventListener(PointerEvent::CLICK, {&confirmed, &Signal::dispatch});
}

void CameraPopupMediator::onRegister() {
  infoPart->hideAll();
  world->currentMap().hideAllTip();
  world->currentMap().setItemEnable(false);
  addSignalListener(view->confirmed, {this, &CameraPopupMediator::takePhoto});
}

void CameraPopupMediator::onRemove() {
  world->currentMap().showAllTip();
  world->currentMap().setItemEnable(true);
  infoPart->showNormalMode();
}

void CameraPopupMediator::takePhoto() {
  GAUtil::logClick("takePhoto");
  SoundManager::getInstance().playSound(SoundName::CAMERA);
  const auto photo = photograph(*world);
  // The returned description stands for the written file in both calls below, so the snapshot must
  // be written before them.
  const auto imageInfo = ImageInfo::writeSnapshot(photo->encodePng());
  Toolkit::saveImageToPhotoAlbum(imageInfo);
  Game::popupManager().popup(make<ScreenPhotoSharePopup>(photo.get(), imageInfo).get());
}

}  // namespace velmora

/*
 * Draws the start screen from a centred background and a logo chosen by locale, and can lay a
 * failure message over them. Both pictures are looked up by symbol, so the bundle that holds them
 * must be added before the scene is made. `dispose` releases them by the same names.
 */
#include "shell/app/LoadingScene.h"

#include "base/common/AssetSymbol.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/io/Assets.h"

namespace velmora {
namespace {

constexpr auto BACKGROUND = "PreloaderBG";
constexpr double LOGO_MARGIN = 24;
constexpr double BAND_HEIGHT = 96;
constexpr Rgb BAND_COLOR = 0x5B3A24;

std::string logoSymbol() { return "Logo_" + Config::DEVICE().locale(); }

// Written here because the language table is part of what could not be read.
std::string failureText() {
  return Config::DEVICE().locale() == "zh_TW"
             ? "遊戲檔案已損毀，請重新安裝。你的進度不受影響。"
             : "The game's files are damaged. Please reinstall; your progress is safe.";
}

}  // namespace

LoadingScene::LoadingScene() {
  const double width = Config::DEVICE().width();
  const double height = Config::DEVICE().height();
  Bitmap* background = addNew<Bitmap>(AssetSymbol::getPicture(BACKGROUND).get()).get();
  DisplayUtil::center(background, width / 2, height / 2);
  // The picture may be wider or narrower than the screen.
  const double right = background->picture() ? std::min(width, DisplayUtil::right(background)) : width;
  // On a screen 1000 wide, a centred picture of 800 ends at 900, which puts the logo's right edge
  // at 876. A picture of 1200 would end at 1100, is held to 1000 and gives 976.
  DisplayUtil::locate(addNew<Bitmap>(AssetSymbol::getPicture(logoSymbol()).get()).get(), right - LOGO_MARGIN,
                      height - LOGO_MARGIN, Aligns::BOTTOM_RIGHT);
}

void LoadingScene::showFailure() {
  const double width = Config::DEVICE().width();
  const double middle = Config::DEVICE().height() / 2.0;
  addNew<Shape>()->graphics().drawRect({0, middle - BAND_HEIGHT / 2, width, BAND_HEIGHT}, Fill{BAND_COLOR});

  TextField* message = addNew<TextField>().get();
  message->setFormat({.size = 24, .color = 0xFFFFFF, .bold = true});
  message->setAutoSize(TextField::AutoSize::LEFT);
  message->setText(failureText());
  // Centred last, because the field takes its size from the format and the text set above.
  DisplayUtil::center(message, width / 2, middle);
}

void LoadingScene::dispose() {
  service<Assets>().release(BACKGROUND);
  service<Assets>().release(logoSymbol());
}

}  // namespace velmora

/*
 * Builds text fields from a TextStyle and turns them into pictures. The factories share one
 * constructor, which sets format, markup and rim, and then settle how the box follows the text.
 * `toBitmap` reads the rim back from the filters to learn how much room it takes.
 */
#include "ui/text/GameTextField.h"

#include "config/Config.h"

namespace velmora {
namespace {

constexpr double RIM_STRENGTH = 10;

}  // namespace

TextFormat TextFormatUtil::createTextFormat(const TextStyle& style) {
  return {.font = style.font,
          .size = static_cast<double>(style.size),
          .color = style.color,
          .bold = style.bold,
          .align = style.align};
}

GameTextField::GameTextField(const std::string& text) : GameTextField(text, Config::STYLE().baseStyle()) {}

// A rim colour of 0 stands for no rim.
GameTextField::GameTextField(const std::string& text, const TextStyle& style) : _needGlow(style.rimColor != 0) {
  setFormat(TextFormatUtil::createTextFormat(style));
  setMarkup(text);
  if (_needGlow) glow(style.rimColor, style.rimThickness);
}

Ref<GameTextField> GameTextField::createLabel(const std::string& text, const TextStyle& style) {
  auto field = make<GameTextField>(text, style);
  field->setInputEnabled(false);
  field->setAutoSize(AutoSize::LEFT);
  return field;
}

Ref<GameTextField> GameTextField::createParagraph(const std::string& text, const TextStyle& style, double width) {
  auto field = make<GameTextField>(text, style);
  field->setInputEnabled(false);
  field->setWidth(width);
  field->setWordWrap(true);
  field->setAutoSize(AutoSize::LEFT);
  return field;
}

Ref<GameTextField> GameTextField::createFitted(const std::string& text, const TextStyle& style, double width) {
  // The automatic size is taken from the text, or from a space when there is none, so an empty
  // field still gets the height of a line before its size is fixed.
  auto field = createLabel(text.empty() ? " " : text, style);
  field->setAutoSize(AutoSize::NONE);
  field->setWidth(width);
  field->setShrinkToFit(true);
  field->setText(text);
  return field;
}

void GameTextField::glow(Rgb color, int thickness) {
  setFilters({GlowFilter{.color = color, .blur = static_cast<double>(thickness), .strength = RIM_STRENGTH}});
}

Ref<Bitmap> GameTextField::toBitmap() const {
  const auto* rim = filters().empty() ? nullptr : std::get_if<GlowFilter>(&filters().front());
  // The rim reaches beyond the text by its blur: bounds that start at -2 with a blur of 3 grow to
  // start at -5, and the drawing is then shifted 5 to the right to fit the canvas.
  const PixelRect area = coveringPixels(localBounds().grown(rim == nullptr ? 0 : rim->blur));
  const auto canvas = make<Picture>(area.width, area.height);
  canvas->draw(*this, Matrix::translation(-area.x, -area.y));
  auto snapshot = make<Bitmap>((canvas->crop(canvas->visibleBounds())).get());
  snapshot->setName(text());
  return snapshot;
}

}  // namespace velmora

// The text field of the game: it takes its look from a TextStyle and reads every text as markup, so text from players
// or the server goes through `escapeMarkup` first.
#pragma once

#include "base/utils/TextStyle.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace velmora {

namespace TextFormatUtil {

TextFormat createTextFormat(const TextStyle& style);

}  // namespace TextFormatUtil

class GameTextField : public TextField {
 public:
  /// In the base style.
  explicit GameTextField(const std::string& text = {});
  GameTextField(const std::string& text, const TextStyle& style);

  // The three usual shapes. None of them takes pointer input.

  /// As large as its text.
  static Ref<GameTextField> createLabel(const std::string& text, const TextStyle& style);
  /// Wraps at the width, and is as high as its text.
  static Ref<GameTextField> createParagraph(const std::string& text, const TextStyle& style, double width);
  /// One line in a box of the given width; a text that is too long shrinks.
  static Ref<GameTextField> createFitted(const std::string& text, const TextStyle& style, double width);

  void setText(const std::string& markup) override { setMarkup(markup); }

  /// Whether the style had a rim colour.
  bool needGlow() const { return _needGlow; }
  /// Replaces the field's filters by a rim.
  void glow(Rgb color, int thickness);

  /// A snapshot, cropped to what is visible.
  Ref<Bitmap> toBitmap() const;

 private:
  bool _needGlow;
};

}  // namespace velmora

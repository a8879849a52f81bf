/*
 * Turns styled text into a Pango layout and answers questions about it. set() translates the runs
 * into attributes, hands over text, width, alignment and spacing, and then has measureLines()
 * record each line's box. lines() and bounds() read those records, while the caret, the hit tests
 * and paint() ask Pango directly, so set() has to run before any of them is useful. Pixels become
 * Pango units on the way in and pixels again on the way out, and text indices are UTF-8 byte
 * offsets. All layouts share one Typesetter.
 */
#include "platform/display/TextLayout.h"

#include <pango/pangocairo.h>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include "platform/core/Runtime.h"

namespace velmora {
namespace {

// Pango tries the families in order for each character, so one string can mix both fonts.
constexpr const char* FAMILIES = "Quicksand,WenQuanYi Micro Hei";
/// Lines have the same height in every script.
constexpr double LINE_HEIGHT = 1.25;
/// Of the line's height.
constexpr double UNDERLINE_SHARE = 0.05;

// A pixel is 1024 Pango units, held in an int. The limit of a million pixels gives 1,024,000,000
// units, which still fits.
int toUnits(double pixels) { return pango_units_from_double(std::clamp(pixels, -1e6, 1e6)); }

Rect toRect(const PangoRectangle& rect) {
  return {pango_units_to_double(rect.x), pango_units_to_double(rect.y), pango_units_to_double(rect.width),
          pango_units_to_double(rect.height)};
}

/// The shaping context that all fields share, and the finder of words in Chinese, which has no spaces between them.
class Typesetter {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  Typesetter() : context(pango_font_map_create_context(pango_cairo_font_map_get_default()), &g_object_unref) {
    UErrorCode status = U_ZERO_ERROR;
    words.reset(icu::BreakIterator::createWordInstance(icu::Locale::getChinese(), status));
    // Without ICU's word data there is no finder; keepWordsWhole() then does nothing and Pango
    // breaks lines by its own rules.
    if (U_FAILURE(status)) words.reset();
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Hinting and rounding would fit glyphs and advances to whole pixels, so widths would not grow
    // evenly with the scale. They are turned off here, for the metrics and for the glyph positions
    // below.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    // The context has made its own copy of the options.
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    // A fixed language keeps the player's locale from influencing the choice of fonts and the line
    // breaks.
    pango_context_set_language(context.get(), pango_language_from_string("en"));
  }

  // The caller owns the new reference and must release it.
  PangoLayout* newLayout() const { return pango_layout_new(context.get()); }

  /// Pango may break a line between any two Han characters; ICU's dictionary knows which of them make one word.
  void keepWordsWhole(PangoAttrList* attributes, const std::string& text) const {
    // Han characters take three bytes or more, with a first byte of at least this.
    constexpr auto FIRST_HAN_BYTE = static_cast<unsigned char>(0xE3);
    // A cheap test that spares other text the dictionary search. Continuation bytes are below 0xC0
    // and "é" starts with 0xC3, so neither passes. Other scripts may pass; the rule status below
    // sorts them out.
    if (!words ||
        std::ranges::none_of(text, [](char byte) { return static_cast<unsigned char>(byte) >= FIRST_HAN_BYTE; }))
      return;
    UErrorCode status = U_ZERO_ERROR;
    // The UText reads the string in place, so the string must stay unchanged until the loop is
    // done.
    UText* utf8 = utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status);
    words->setText(utf8, status);
    // Over UTF-8, the boundaries count bytes, as Pango's indices do.
    for (std::int32_t start = words->first(), end = words->next(); U_SUCCESS(status) && end != icu::BreakIterator::DONE;
         start = end, end = words->next()) {
      // The status describes the word that ends at the boundary just reached. Spaces, punctuation,
      // numbers and words of letters lie outside the ideographic range and keep Pango's own
      // breaks.
      if (words->getRuleStatus() < UBRK_WORD_IDEO || words->getRuleStatus() >= UBRK_WORD_IDEO_LIMIT) continue;
      PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
      // The end is exclusive: a word of two Han characters at the start of the text covers bytes 0
      // to 6.
      whole->start_index = static_cast<guint>(start);
      whole->end_index = static_cast<guint>(end);
      // The list takes ownership of the attribute, so it is not freed here.
      pango_attr_list_insert(attributes, whole);
    }
    utext_close(utf8);
  }

 private:
  std::unique_ptr<PangoContext, void (*)(void*)> context;
  std::unique_ptr<icu::BreakIterator> words;
};

using FontDescription = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

FontDescription describe(const TextFormat& format, double zoom) {
  FontDescription font(pango_font_description_new(), &pango_font_description_free);
  // Pango keeps this pointer without copying, which is fine for a constant that lives as long as
  // the program.
  pango_font_description_set_family_static(font.get(), FAMILIES);
  // An absolute size is in pixels, not points, so the screen's resolution plays no part. It never
  // falls below one pixel.
  pango_font_description_set_absolute_size(font.get(), toUnits(std::max(format.size * zoom, 1.0)));
  // Quicksand's regular weight is too faint for small text.
  pango_font_description_set_weight(font.get(), format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
  pango_font_description_set_style(font.get(), format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return font;
}

void addAttributes(PangoAttrList* list, const StyledText::Run& run, double zoom) {
  const auto add = [&](PangoAttribute* attribute) {
    // The range must be set before the insertion, because the list is kept sorted by start index.
    attribute->start_index = run.start;
    attribute->end_index = run.end;
    pango_attr_list_insert(list, attribute);
  };
  // Widens 8 bits to 16 so that both ends of the range match: 0xFF becomes 0xFFFF, 0x80 becomes
  // 0x8080. For the colour 0xFF8000 these are the red and the green.
  const auto channel = [&](int shift) { return static_cast<guint16>((run.format.color >> shift & 0xFF) * 0x101); };
  add(pango_attr_font_desc_new(describe(run.format, zoom).get()));
  add(pango_attr_foreground_new(channel(16), channel(8), channel(0)));
  // Text of size 12 gets lines of 15 pixels, whichever font supplies the glyphs.
  add(pango_attr_line_height_new_absolute(toUnits(run.format.size * zoom * LINE_HEIGHT)));
  // A word that has to be broken inside gets no hyphen.
  add(pango_attr_insert_hyphens_new(FALSE));
  if (run.format.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
}

const PangoAttribute* attributeOf(const PangoLayoutRun& run, PangoAttrType type) {
  // Pango leaves here the attributes that do not affect shaping, colour and underline among them.
  for (const GSList* link = run.item->analysis.extra_attrs; link != nullptr; link = link->next) {
    if (const auto* attribute = static_cast<const PangoAttribute*>(link->data); attribute->klass->type == type) {
      return attribute;
    }
  }
  return nullptr;
}

/// Fills outlines, since Cairo puts ready-made glyphs on whole pixels, which spaces small text unevenly.
void paintRun(cairo_t* context, const PangoLayoutRun& run, const Rect& box, double baseline) {
  if (const PangoAttribute* foreground = attributeOf(run, PANGO_ATTR_FOREGROUND)) {
    const PangoColor& color = reinterpret_cast<const PangoAttrColor*>(foreground)->color;
    cairo_set_source_rgb(context, color.red / 65535.0, color.green / 65535.0, color.blue / 65535.0);
  }
  // The glyph path starts at the current point, which has to be on the baseline, not at the top of
  // the box.
  cairo_move_to(context, box.x, baseline);
  pango_cairo_glyph_string_path(context, run.item->analysis.font, run.glyphs);
  cairo_fill(context);
  if (attributeOf(run, PANGO_ATTR_UNDERLINE) == nullptr) return;
  const double thickness = box.height * UNDERLINE_SHARE;
  cairo_rectangle(context, box.x, baseline + 2 * thickness, box.width, thickness);
  cairo_fill(context);
}

PangoAlignment toPango(TextAlign align) {
  if (align == TextAlign::CENTER) return PANGO_ALIGN_CENTER;
  return align == TextAlign::RIGHT ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
}

}  // namespace

TextLayout::TextLayout() : layout(service<Typesetter>().newLayout(), &g_object_unref) {
  // Breaks between words where possible and inside a word only when it is wider than the line.
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  // Keeps the first letters of a text from deciding its direction, which would swap left and right
  // alignment for right-to-left scripts.
  pango_layout_set_auto_dir(layout.get(), FALSE);
}

TextLayout::~TextLayout() = default;

void TextLayout::set(StyledText text, const TextFormat& format, std::optional<double> wrapWidth, double zoom) {
  _styled = std::move(text);
  // To Pango, -1 means no wrapping. The minimum of one pixel keeps a box narrower than its gutters
  // from passing a negative width and losing its wrapping.
  const int width = wrapWidth ? toUnits(std::max(*wrapWidth, 1.0)) : -1;
  const auto setAttributes = [&](bool wholeWords) {
    PangoAttrList* attributes = pango_attr_list_new();
    for (const auto& run : _styled.runs) addAttributes(attributes, run, zoom);
    if (wholeWords) service<Typesetter>().keepWordsWhole(attributes, _styled.text);
    pango_layout_set_attributes(layout.get(), attributes);
    // The layout holds its own reference to the list, so this one is given up.
    pango_attr_list_unref(attributes);
  };
  setAttributes(wrapWidth.has_value());
  pango_layout_set_font_description(layout.get(), describe(format, zoom).get());
  pango_layout_set_text(layout.get(), _styled.text.data(), static_cast<int>(_styled.text.size()));
  pango_layout_set_width(layout.get(), width);
  pango_layout_set_alignment(layout.get(), toPango(_styled.align));
  pango_layout_set_spacing(layout.get(), toUnits(format.leading * zoom));
  // A word wider than the lines is broken after all, as a long word of any script is.
  PangoRectangle logical;
  // Asking for the extents makes Pango break the lines now, with the words still whole. The result
  // is in Pango units, like the width it is compared with.
  pango_layout_get_extents(layout.get(), nullptr, &logical);
  if (wrapWidth && logical.width > width) setAttributes(false);
  measureLines();
}

void TextLayout::measureLines() {
  _lines.clear();
  PangoLayoutIter* line = pango_layout_get_iter(layout.get());
  // Pango gives even an empty text one line, so the list is not empty after this.
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(line, nullptr, &logical);
    const Rect box = toRect(logical);
    const double baseline = pango_units_to_double(pango_layout_iter_get_baseline(line));
    // The baseline counts from the top of the layout, not of the line. For a line from 15 to 30
    // with its baseline at 26, the ascent is 11 and the descent 4.
    _lines.push_back({.box = box, .ascent = baseline - box.y, .descent = box.bottom() - baseline});
  } while (pango_layout_iter_next_line(line) != 0);
  pango_layout_iter_free(line);
}

Rect TextLayout::bounds() const {
  Rect all;
  for (const LineMetrics& line : _lines) all = all.united(line.box);
  return all;
}

Rect TextLayout::caretAt(std::size_t index) const {
  PangoRectangle caret;
  // An index past the end is taken as the end of the text.
  pango_layout_get_cursor_pos(layout.get(), static_cast<int>(std::min(index, _styled.text.size())), &caret, nullptr);
  return toRect(caret);
}

std::size_t TextLayout::caretNearest(Point point) const {
  int index = 0;
  int trailing = 0;
  // The result is ignored on purpose: for a point outside the text, Pango still gives the nearest
  // position.
  pango_layout_xy_to_index(layout.get(), toUnits(point.x), toUnits(point.y), &index, &trailing);
  // Pango counts the trailing part in characters, not bytes. A point on the right half of a
  // three-byte character at byte 3 gives 3 and 1, which makes 6.
  return g_utf8_offset_to_pointer(_styled.text.c_str() + index, trailing) - _styled.text.c_str();
}

std::optional<std::size_t> TextLayout::characterAt(Point point) const {
  int index = 0;
  // Unlike caretNearest(), a point outside the text finds nothing, so a click beside a link does
  // not follow it.
  if (pango_layout_xy_to_index(layout.get(), toUnits(point.x), toUnits(point.y), &index, nullptr) == 0)
    return std::nullopt;
  return index;
}

void TextLayout::paint(cairo_t* context) const {
  PangoLayoutIter* place = pango_layout_get_iter(layout.get());
  do {
    const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(place);
    // A null run marks the end of a line. The continue still evaluates the loop's condition, which
    // moves the iterator on.
    if (run == nullptr) continue;
    PangoRectangle logical;
    pango_layout_iter_get_run_extents(place, nullptr, &logical);
    paintRun(context, *run, toRect(logical), pango_units_to_double(pango_layout_iter_get_baseline(place)));
  } while (pango_layout_iter_next_run(place) != 0);
  pango_layout_iter_free(place);
}

}  // namespace velmora

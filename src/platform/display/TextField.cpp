/*
 * Keeps a source string, a format and a box in step with a shaped layout. The setters store a
 * value and end in relayout(), which rebuilds the layout, fits the box, limits the scroll line and
 * repaints. Measuring, hit testing and painting read that layout, with textOrigin() turning field
 * coordinates into layout coordinates. Typing and deleting go through edit(), which sends CHANGE.
 * Text that an input method has not finished stays out of the source: relayout() only splices it
 * in at the caret, and placeCaret() and insert() clear it before they touch the caret or the
 * source.
 */
#include "platform/display/TextField.h"

#include <cmath>

#include <cairo.h>

#include "platform/core/Text.h"
#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLayout.h"

namespace velmora {
namespace {

constexpr double CARET_WIDTH = 2;
/// The caret straddles the boundary between two characters.
constexpr double CARET_OVERHANG = CARET_WIDTH / 2;
constexpr double SMALLEST_ZOOM = 0.5;
constexpr double ZOOM_STEP = 0.05;
/// Measures that differ by less are the same.
constexpr double TOLERANCE = 0.5;

// The share of a line's free room that goes to its left: with 40 pixels free, centred text starts
// 20 in.
double shareLeftOf(TextAlign align) { return align == TextAlign::LEFT ? 0 : align == TextAlign::CENTER ? 0.5 : 1; }

// Indices count bytes, so a step back must cross a whole UTF-8 character: in "aé", index 3 leads
// to 1, not 2. At 0 it stays at 0.
std::size_t characterBefore(std::string_view text, std::size_t index) {
  const std::string_view head = text.substr(0, index);
  return head.empty() ? 0 : firstCharacters(head, characterCount(head) - 1).size();
}

// At the end of the text nothing follows and the index stays. An index past the end would make
// substr() throw.
std::size_t characterAfter(std::string_view text, std::size_t index) {
  return index + firstCharacters(text.substr(index), 1).size();
}

}  // namespace

// The first relayout() gives even an empty field one line, which textOrigin() and lineMetrics()
// index without a check.
TextField::TextField() : layout(std::make_unique<TextLayout>()) {
  setInputEnabled(true);
  relayout();
}

// Defined here because the header only declares TextLayout, and the unique_ptr needs the whole
// type to delete it.
TextField::~TextField() = default;

// An editable field answers from its source, since the layout's text may include an unfinished
// composition. Otherwise the layout's text is the one without markup.
const std::string& TextField::text() const { return _editable && !isMarkup ? _source : layout->styled().text; }

void TextField::setPlainText(const std::string& text) {
  if (!isMarkup && text == _source) return;
  _source = validUtf8(text);
  isMarkup = false;
  // Set before relayout(), which inserts the composition at the caret; a caret left beyond a
  // shorter text would make that insert throw.
  caret = _source.size();
  relayout();
}

void TextField::setMarkup(const std::string& markup) {
  // Editing works on bytes of plain text, so an editable field takes only the words of the markup.
  if (_editable) return setPlainText(StyledText::fromMarkup(markup, _format).text);
  if (isMarkup && markup == _source) return;
  _source = markup;
  isMarkup = true;
  relayout();
}

void TextField::setFormat(const TextFormat& format) {
  // The exchange stores the new format and returns the old one, so an equal format costs no new
  // layout.
  if (std::exchange(_format, format) != format) relayout();
}

void TextField::setTextColor(Rgb color) {
  if (std::exchange(_format.color, color) != color) relayout();
}

void TextField::setAutoSize(AutoSize value) {
  if (std::exchange(autoSize, value) != value) relayout();
}

void TextField::setWordWrap(bool wrap) {
  if (std::exchange(wordWrap, wrap) != wrap) relayout();
}

void TextField::setShrinkToFit(bool shrink) {
  if (std::exchange(shrinkToFit, shrink) != shrink) relayout();
}

void TextField::setSize(double width, double height) {
  // Infinite or NaN sizes are ignored and leave the box as it was; negative ones become 0.
  if (!std::isfinite(width) || !std::isfinite(height)) return;
  box = {0, 0, std::max(width, 0.0), std::max(height, 0.0)};
  relayout();
}

double TextField::textWidth() const { return layout->bounds().width; }

double TextField::textHeight() const { return layout->bounds().height; }

int TextField::numLines() const { return static_cast<int>(layout->lines().size()); }

LineMetrics TextField::lineMetrics(int line) const {
  // Relies on there being at least one line, or the clamp's upper end would be -1. Only x takes
  // the full text origin; y takes just the gutter, so scrolling does not alter the result.
  LineMetrics metrics = layout->lines()[std::clamp(line, 0, numLines() - 1)];
  metrics.box.x += textOrigin().x;
  metrics.box.y += GUTTER;
  return metrics;
}

void TextField::setScrollLine(int line) {
  line = std::clamp(line, 1, maxScrollLine());
  if (std::exchange(_scrollLine, line) == line) return;
  repaint();
  emit(SCROLL);
}

int TextField::maxScrollLine() const {
  // A line starting at or below this height leaves a rest that fits the box. With ten lines of 15
  // pixels in a box of 100 it is 150 - 96 - 0.5 = 53.5; four lines start above it, so the last
  // scroll line is 5.
  const double firstTop = layout->bounds().bottom() - (box.height - 2 * GUTTER) - TOLERANCE;
  const auto above = std::ranges::count_if(layout->lines(), [&](const auto& line) { return line.box.y < firstTop; });
  return std::min(static_cast<int>(above) + 1, numLines());
}

int TextField::lastVisibleLine() const {
  const double end = box.bottom() - textOrigin().y + TOLERANCE;
  const auto fitting =
      std::ranges::count_if(layout->lines(), [&](const auto& line) { return line.box.bottom() <= end; });
  // A first line taller than the box still counts as visible.
  return std::max(static_cast<int>(fitting), _scrollLine);
}

void TextField::setEditable(bool editable) {
  // The copy is needed because text() refers into the source or the layout, and setPlainText()
  // rewrites both.
  if (editable) setPlainText(std::string(text()));
  _editable = editable;
  if (!editable && stage() != nullptr && stage()->focus() == this) stage()->setFocus(nullptr);
}

void TextField::relayout() {
  // With the source "helo", the caret at 3 and "l" being composed, the layout holds "hello" while
  // the source stays as it is. Markup takes no composition.
  StyledText styled = isMarkup ? StyledText::fromMarkup(_source, _format)
                               : StyledText::fromPlain(std::string(_source).insert(caret, composition), _format);
  const Rect room = box.grown(-GUTTER);
  const auto wrapWidth = wordWrap ? std::optional(room.width) : std::nullopt;
  layout->set(styled, _format, wrapWidth);

  const auto overflows = [&] {
    // A single line overflows by its width alone, however low the box is.
    return textWidth() > room.width + TOLERANCE || (numLines() > 1 && textHeight() > room.height + TOLERANCE);
  };
  if (shrinkToFit && autoSize == AutoSize::NONE) {
    // Tries 0.95, 0.9 and so on, testing the previous layout before making the next. Text that
    // never fits keeps the smallest zoom tried.
    for (double zoom = 1 - ZOOM_STEP; zoom >= SMALLEST_ZOOM && overflows(); zoom -= ZOOM_STEP) {
      layout->set(styled, _format, wrapWidth, zoom);
    }
  }
  fitBox();
  // Comes after fitBox(), because the limit depends on the box's height. Without it, a shorter
  // text could leave textOrigin() indexing a line that is gone. No SCROLL is sent.
  _scrollLine = std::min(_scrollLine, maxScrollLine());
  repaint();
}

void TextField::fitBox() {
  if (autoSize == AutoSize::NONE) return;
  box.height = std::ceil(textHeight()) + 2 * GUTTER;
  if (wordWrap) return;
  const double width = std::ceil(textWidth()) + 2 * GUTTER;
  const double anchor = autoSize == AutoSize::LEFT ? 0 : autoSize == AutoSize::CENTER ? 0.5 : 1;
  // Shifts the field so that the anchored edge stays put: shrinking from 100 to 60 moves it by 40
  // for RIGHT and 20 for CENTER, times the scale. It needs the old width, so the box changes
  // afterwards.
  moveBy((box.width - width) * anchor * scaleX(), 0);
  box.width = width;
}

void TextField::repaint() {
  // The revision is part of the key that draw() gives its painting, so new content gets a new key.
  revision = nextRevision();
  invalidate();
}

Point TextField::textOrigin() const {
  Point origin{GUTTER, GUTTER - layout->lines()[_scrollLine - 1].box.y};
  const double room = box.width - 2 * GUTTER;
  if (shrinkToFit && !wordWrap && numLines() == 1) origin.y = std::max((box.height - textHeight()) / 2, 0.0);
  // Wrapped lines are already aligned within the wrap width; adding the share below would align
  // them twice.
  if (wordWrap) return origin;
  origin.x += std::max(room - textWidth(), 0.0) * shareLeftOf(layout->styled().align);
  // A line that is too long slides, to keep the caret in the box.
  if (_editable) origin.x -= std::max(layout->caretAt(caret + composition.size()).x - room, 0.0);
  return origin;
}

void TextField::draw(DrawList& list, const DrawState& state) const {
  if (layout->styled().text.empty() && !caretShown) return;
  list.addPainting(RasterKey().with(revision, caretShown), box, state, [this](cairo_t* context, Raster&) {
    // The box is in field coordinates, so the clip must be set before the translation to the
    // text's origin.
    cairo_rectangle(context, box.x, box.y, box.width, box.height);
    cairo_clip(context);
    const Point origin = textOrigin();
    cairo_translate(context, origin.x, origin.y);
    layout->paint(context);
    if (!caretShown) return;
    // The layout includes the composition, so the caret is drawn behind it.
    const Rect place = layout->caretAt(caret + composition.size());
    setSourceColor(context, _format.color, 1);
    cairo_rectangle(context, place.x - CARET_OVERHANG, place.y, CARET_WIDTH, place.height);
    cairo_fill(context);
  });
}

void TextField::setFocused(bool value) {
  compose("");
  showCaret(value);
  emit(value ? Event::FOCUS_IN : Event::FOCUS_OUT, Bubbles::YES);
}

void TextField::showCaret(bool shown) {
  // No new revision is needed, since the caret's state is itself part of the painting's key.
  caretShown = shown;
  invalidate();
}

void TextField::placeCaret(Point local) {
  // Must come first: the index found next counts bytes of the layout's text, which has to match
  // the source.
  compose("");
  caret = std::min(layout->caretNearest(local - textOrigin()), _source.size());
  repaint();
}

void TextField::insert(const std::string& typed) {
  std::string accepted = validUtf8(typed);
  // Drops line breaks, tabs and other control characters. The bytes of longer UTF-8 characters are
  // all 0x80 or more, so they stay.
  std::erase_if(accepted, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
  if (maxChars > 0) {
    // With a limit of 10 and 8 characters present, 2 are accepted; a source already over the limit
    // accepts none.
    accepted = firstCharacters(accepted, std::max(maxChars - static_cast<int>(characterCount(_source)), 0));
  }
  compose("");
  edit(caret, caret, accepted);
}

void TextField::compose(const std::string& unfinished) {
  if (isMarkup || unfinished == composition) return;
  composition = validUtf8(unfinished);
  relayout();
}

void TextField::pressKey(Key key) {
  // While text is being composed, the caret and its neighbours on screen are not those of the
  // source, so keys are left alone.
  if (!_editable || !composition.empty()) return;
  switch (key) {
    case Key::BACKSPACE:
      // At the start of the text both ends are equal, and edit() then does nothing and sends no
      // CHANGE.
      return edit(characterBefore(_source, caret), caret, "");
    case Key::DELETE:
      return edit(caret, characterAfter(_source, caret), "");
    case Key::ENTER:
      return stage()->setFocus(nullptr);
    case Key::LEFT:
      caret = characterBefore(_source, caret);
      break;
    case Key::RIGHT:
      caret = characterAfter(_source, caret);
      break;
    case Key::HOME:
      caret = 0;
      break;
    case Key::END:
      caret = _source.size();
      break;
    default:
      return;
  }
  // Shows the caret at its new place at once, even if a blink had just hidden it.
  caretShown = true;
  repaint();
}

void TextField::edit(std::size_t from, std::size_t to, const std::string& replacement) {
  if (!_editable || (from == to && replacement.empty())) return;
  _source.replace(from, to - from, replacement);
  // The caret ends behind the new text: deleting "b" from "abc" with the range 1 to 2 leaves it at
  // 1. The layout is renewed before CHANGE, so listeners read current measures.
  caret = from + replacement.size();
  caretShown = true;
  relayout();
  emit(Event::CHANGE, Bubbles::YES);
}

void TextField::followLink(Point local) {
  const auto index = layout->characterAt(local - textOrigin());
  if (!index) return;
  const auto& runs = layout->styled().runs;
  // Ends are exclusive and the runs are taken in order: with ends 5 and 9, byte 5 belongs to the
  // second run.
  const auto run = std::ranges::find_if(runs, [&](const auto& each) { return *index < each.end; });
  if (run != runs.end() && !run->href.empty()) emit(LinkEvent::LINK, run->href);
}

}  // namespace velmora

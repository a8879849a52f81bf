// Text shaped and broken into lines. Its measures are the same at every scale, so a layout never shifts with the
// screen.
#pragma once

#include <memory>
#include <optional>

#include "platform/display/Markup.h"

struct _cairo;
struct _PangoLayout;

namespace velmora {

class TextLayout {
 public:
  TextLayout();
  ~TextLayout();

  /// `format` serves an empty text and the line spacing; `zoom` multiplies every size.
  void set(StyledText text, const TextFormat& format, std::optional<double> wrapWidth, double zoom = 1);

  const StyledText& styled() const { return _styled; }
  /// The box around the lines. Wrapped lines are aligned within the wrap width, others within the longest.
  Rect bounds() const;
  const std::vector<LineMetrics>& lines() const { return _lines; }

  /// Indices count bytes.
  Rect caretAt(std::size_t index) const;
  std::size_t caretNearest(Point point) const;
  std::optional<std::size_t> characterAt(Point point) const;

  void paint(_cairo* context) const;

 private:
  void measureLines();

  std::unique_ptr<_PangoLayout, void (*)(void*)> layout;
  StyledText _styled;
  std::vector<LineMetrics> _lines;
};

}  // namespace velmora

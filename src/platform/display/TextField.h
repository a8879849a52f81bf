// A box of text, plain or marked up, that the player can be allowed to edit.
//
// The markup is <font color size face>, <b>, <i>, <u>, <br>, <p align>, <a href> and entities. Whatever is broken
// shows as harmless text. Every font name falls back to the game's two fonts.
#pragma once

#include <string>

#include "platform/display/DisplayObject.h"

namespace velmora {

class TextLayout;

enum class TextAlign { LEFT, CENTER, RIGHT };

struct TextFormat {
  std::string font;
  double size = 12;
  Rgb color = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  TextAlign align = TextAlign::LEFT;
  /// Extra space between lines.
  double leading = 0;

  bool operator==(const TextFormat&) const = default;
};

struct LineMetrics {
  /// The line's box in the field's coordinates, before scrolling.
  Rect box;
  double ascent = 0;
  double descent = 0;
};

/// A click on an <a href>; bubbles.
class LinkEvent : public Event {
 public:
  static constexpr EventType<LinkEvent> LINK{"link"};

  LinkEvent(EventType<LinkEvent> type, std::string href) : Event(type, Bubbles::YES), href(std::move(href)) {}

  std::string href;
};

class TextField : public DisplayObject {
 public:
  /// The space between the box and the text, on every side.
  static constexpr double GUTTER = 2;
  static constexpr EventType<Event> SCROLL{"scroll"};

  /// Makes the box follow the text, keeping the named edge in place. A wrapping field keeps its width.
  enum class AutoSize { NONE, LEFT, CENTER, RIGHT };

  /// Empty, 100 by 100.
  TextField();
  ~TextField() override;

  /// What is shown, without markup.
  const std::string& text() const;
  virtual void setText(const std::string& text) { setPlainText(text); }
  void setPlainText(const std::string& text);
  void setMarkup(const std::string& markup);
  /// What was last set or typed, with its markup.
  const std::string& source() const { return _source; }

  /// The format of all text that markup does not change; it applies at once.
  const TextFormat& format() const { return _format; }
  void setFormat(const TextFormat& format);
  void setTextColor(Rgb color);
  void setAutoSize(AutoSize autoSize);
  void setWordWrap(bool wrap);

  /// These resize the box and never scale the text. Text outside the box is cut off.
  void setWidth(double width) override { setSize(width, box.height); }
  void setHeight(double height) override { setSize(box.width, height); }
  void setSize(double width, double height);
  /// Lets text that does not fit a fixed box shrink, to half its size at most.
  void setShrinkToFit(bool shrink);

  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  /// Lines count from 0 here.
  LineMetrics lineMetrics(int line) const;

  /// The first line shown, counted from 1. A change sends SCROLL.
  int scrollLine() const { return _scrollLine; }
  void setScrollLine(int line);
  int maxScrollLine() const;
  int lastVisibleLine() const;

  /// An editable field is one line of plain text. It takes the focus when pressed, and sends a bubbling CHANGE after
  /// each edit, FOCUS_IN and FOCUS_OUT. Enter ends the editing.
  bool editable() const { return _editable; }
  void setEditable(bool editable);
  /// The limit for typing, in characters; 0 is none.
  void setMaxChars(int count) { maxChars = count; }

  Rect localBounds() const override { return box; }
  bool covers(Point local, Precision) const override { return box.contains(local); }
  void draw(DrawList& list, const DrawState& state) const override;

 private:
  friend class Stage;

  // What the stage passes on from the player.
  void setFocused(bool value);
  void showCaret(bool shown);
  void placeCaret(Point local);
  void insert(const std::string& typed);
  void compose(const std::string& unfinished);
  void pressKey(Key key);
  void followLink(Point local);

  void edit(std::size_t from, std::size_t to, const std::string& replacement);
  void relayout();
  void fitBox();
  void repaint();
  Point textOrigin() const;

  std::unique_ptr<TextLayout> layout;
  std::string _source;
  std::string composition;
  TextFormat _format;
  Rect box{0, 0, 100, 100};
  AutoSize autoSize = AutoSize::NONE;
  std::size_t caret = 0;
  std::uint64_t revision = 0;
  int _scrollLine = 1;
  int maxChars = 0;
  bool isMarkup = false;
  bool wordWrap = false;
  bool shrinkToFit = false;
  bool _editable = false;
  bool caretShown = false;
};

}  // namespace velmora

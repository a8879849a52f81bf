/*
 * Builds the console's panel and icon. A change of the model marks the panel stale, and the log is
 * laid out at once if the panel is on the stage, or else when it is next added. The body then sets
 * the text and keeps the scroll position, while the thumb and the text area follow each other
 * through line numbers. The icon counts frames by itself.
 */
#include "base/tracer/TracerConsole.h"

#include <cmath>

#include <fmt/format.h>

#include "base/tracer/Tracer.h"
#include "base/tracer/TracerModel.h"
#include "base/utils/DrawUtil.h"
#include "base/utils/HTMLFormatter.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"

namespace velmora {
namespace {

constexpr Rgb BAR_COLOR = 0xDDD5C4;
constexpr Rgb PAPER_COLOR = 0xFFF9EC;
constexpr Rgb THUMB_COLOR = 0x9A6238;
constexpr double MIN_THUMB_HEIGHT = 10;
constexpr double RESTING_ICON_ALPHA = 0.6;

#ifdef NDEBUG
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

std::string titleMarkup() {
  using HTMLFormatter::b;
  using HTMLFormatter::color;
  const std::string build =
      IS_DEBUG_BUILD ? color(" Debug Version ", TracerColors::GREEN) : color(" Release Version ", TracerColors::RED);
  return fmt::format("{} \t[ C++ {}{} ] \t(Double Click  title bar to close)", b(color("Console", TracerColors::TITLE)),
                     b(build), color(std::to_string(__cplusplus), TracerColors::BLUE));
}

}  // namespace

TracerConsoleTitle::TracerConsoleTitle(double width) {
  DrawUtil::fillRect(graphics(), BAR_COLOR, width, HEIGHT);
  auto field = addNew<TextField>();
  field->setY(4);
  field->setSize(width, HEIGHT - field->y());
  field->setMarkup(titleMarkup());
}

TracerScroller::TracerScroller(TextField* area) : area(share(area)) {
  setX(area->x() + area->width());
  setVisible(false);
  area->addEventListener(TextField::SCROLL, {this, &TracerScroller::onScroll});
}

void TracerScroller::refresh() {
  // The exchange yields the old maximum, so this returns when the number of scroll positions has
  // not changed and the thumb would keep its size.
  if (std::exchange(maxLine, area->maxScrollLine()) == area->maxScrollLine()) return;
  setVisible(maxLine > 1);
  if (!visible()) return;
  // With 100 lines and a last scroll position of 81, 20 lines are shown, and the thumb takes a
  // fifth of the area's height.
  const int shownLines = area->numLines() - maxLine + 1;
  graphics().clear();
  DrawUtil::fillRoundRect(graphics(), THUMB_COLOR, WIDTH,
                          std::max(MIN_THUMB_HEIGHT, area->height() * shownLines / area->numLines()), 1, WIDTH);
  // A new thumb height changes travel(), so the position has to be worked out again.
  place();
}

// Only the vertical part of the position is used. The first test also guards the division by
// travel() below.
void TracerScroller::dragTo(Point position) {
  if (travel() <= 0) return;
  setY(std::clamp(position.y, area->y(), area->y() + travel()));
  shownLine = static_cast<int>(std::lround((maxLine - 1) * (y() - area->y()) / travel())) + 1;
  area->setScrollLine(shownLine);
}

void TracerScroller::onScroll() {
  if (area->scrollLine() != shownLine) place();
}

void TracerScroller::place() {
  shownLine = area->scrollLine();
  if (maxLine > 1) setY(area->y() + travel() * (shownLine - 1) / (maxLine - 1));
}

TracerConsoleBody::TracerConsoleBody(double width, double height) : area(addNew<TextField>()) {
  DrawUtil::fillRect(graphics(), PAPER_COLOR, width, height, 0.9);
  area->setSize(width - TracerScroller::WIDTH, height);
  area->setWordWrap(true);
  // Made after the area has its size, because the scroller takes its x from the area's right edge.
  scroller = addNew<TracerScroller>(area.get());
}

void TracerConsoleBody::update(const std::string& markup) {
  const int firstLine = area->scrollLine();
  const bool wasAtEnd = firstLine == area->maxScrollLine();
  area->setMarkup(markup);
  scroller->refresh();
  area->setScrollLine(wasAtEnd ? area->maxScrollLine() : firstLine);
}

TracerConsole::TracerConsole(TracerModel* model, double width, double height) : model(share(model)) {
  // Closing takes the panel off its parent without destroying it, so it can be added again.
  addNew<TracerConsoleTitle>(width)->doubleClicked.add({this, &TracerConsole::removeFromParent});
  body = addNew<TracerConsoleBody>(width, height - TracerConsoleTitle::HEIGHT);
  body->setY(TracerConsoleTitle::HEIGHT);
  model->changed.add({this, &TracerConsole::onChanged});
  addEventListener(Event::ADDED_TO_STAGE, {this, &TracerConsole::showLogIfStale});
}

// Off the stage, many changes cost one flag, and the text is laid out once when the panel appears.
void TracerConsole::onChanged() {
  stale = true;
  if (stage() != nullptr) showLogIfStale();
}

void TracerConsole::showLogIfStale() {
  if (std::exchange(stale, false)) body->update(model->log());
}

FPSTextField::FPSTextField(const TextFormat& format, std::string prefix, std::string suffix)
    : prefix(std::move(prefix)), suffix(std::move(suffix)), lastFrame(service<Clock>().elapsed()) {
  setFormat(format);
  // The members are named through this because the parameters of the same names have been moved
  // from.
  setPlainText(this->prefix + "00" + this->suffix);
  addEventListener(Event::ENTER_FRAME, {this, &FPSTextField::onFrame});
}

void FPSTextField::onFrame() {
  const std::chrono::milliseconds now = service<Clock>().elapsed();
  // The field measures its own frame times, starting from its construction, and so needs no tick
  // engine.
  counter.tick(now - std::exchange(lastFrame, now));
  setPlainText(prefix + std::to_string(counter.value()) + suffix);
}

TracerConsoleIcon::TracerConsoleIcon() {
  DrawUtil::fillRect(graphics(), BAR_COLOR, ICON_WIDTH, ICON_HEIGHT);
  addNew<FPSTextField>(TextFormat{.size = 10, .align = TextAlign::CENTER}, "FPS\n")->setSize(ICON_WIDTH, ICON_HEIGHT);
  setAlpha(RESTING_ICON_ALPHA);
  addEventListener(PointerEvent::OVER, {this, [this] { setAlpha(1); }});
  addEventListener(PointerEvent::OUT, {this, [this] { setAlpha(RESTING_ICON_ALPHA); }});
}

}  // namespace velmora

/*
 * Runs the game in a HeadlessHost on a clock that moves only when told to, and plays the user for
 * the tests. Input goes in through act() and is mostly followed by one frame, so that its effect
 * is there for the next line. Objects are looked up among what is visible, the topmost first.
 * Problems the game reports are recorded and fail the test unless they were expected. start() must
 * come before anything that uses the host; the wall clock time outlives the host in
 * wallMsWhileStopped.
 */
#include "support/Driver.h"

#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Renderer.h"
#include "platform/host/HeadlessHost.h"
#include "support/Paths.h"

namespace velmora {
namespace {

// An invisible object hides its whole subtree. Parents come before their children, so the order is
// from back to front.
void collectShown(DisplayObject& object, std::vector<DisplayObject*>& found) {
  if (!object.visible()) return;
  found.push_back(&object);
  if (const auto* sprite = dynamic_cast<Sprite*>(&object)) {
    for (const auto& child : sprite->children()) collectShown(*child, found);
  }
}

// A bitmap answers with its name, so findText() and tapText() can find pictures as well as text
// fields.
std::string textOf(const DisplayObject& object) {
  if (const auto* field = dynamic_cast<const TextField*>(&object)) return field->text();
  return dynamic_cast<const Bitmap*>(&object) != nullptr ? object.name() : "";
}

const char* describe(Problem::Kind kind) {
  if (kind == Problem::Kind::MISSING_SYMBOL) return "Missing symbol: ";
  return kind == Problem::Kind::MISSING_WORD ? "Missing word: " : "Uncaught error: ";
}

}  // namespace

Driver::Driver() { options.profile = {.dataDir = dataFolder.path(), .contentDir = paths::bakedData()}; }

Driver::~Driver() = default;

// The seed grows with each start, so launches differ from each other but repeat in the same order
// for each new Driver. Listening begins before the launch, so that problems raised by the launch
// itself are caught.
void Driver::start(std::function<void()> launch) {
  kill();
  lastLaunch = std::move(launch);
  host = std::make_unique<HeadlessHost>(options, wallMsWhileStopped, seed++);
  service<Diagnostics>().listen({UNOWNED, [this](const Problem& problem) { onProblem(problem); }});
  if (lastLaunch) act(lastLaunch);
}

// Deactivates the stage first, as when a user leaves the game; kill() ends it without that notice.
void Driver::quit() {
  if (running()) deactivate();
  kill();
}

void Driver::kill() {
  // The clock belongs to the host and must be read before the reset.
  if (running()) wallMsWhileStopped = host->clock().wallMs();
  host.reset();
}

void Driver::restart(std::int64_t secondsAway) {
  quit();
  // Added after quit(), which overwrites this value with the time on the host's clock.
  wallMsWhileStopped += secondsAway * 1000;
  start(lastLaunch);
}

void Driver::deactivate() {
  act([&] { stage().setActive(false); });
}

void Driver::activate() {
  act([&] { stage().setActive(true); });
}

void Driver::act(const std::function<void()>& action) {
  host->runEvent(action);
  host->settle();
}

void Driver::frames(int count) {
  for (; count > 0; --count) host->advanceTo(host->nextFrameMs());
}

// Goes frame by frame while a frame falls before the end, then covers the remainder, so the time
// is exact even between two frames.
void Driver::advanceMs(std::int64_t ms) {
  const std::int64_t end = host->clock().elapsedMs() + ms;
  while (host->nextFrameMs() < end) frames(1);
  host->advanceTo(end);
}

// Moves on in jumps of one second instead of frame by frame, which makes long waits cheap but
// animations coarse.
void Driver::skipSeconds(std::int64_t seconds) {
  for (; seconds > 0; --seconds) host->advanceTo(host->clock().elapsedMs() + 1000);
}

// The condition is tried before any time passes and once more after the last frame, so one that
// comes true just at the limit still counts.
bool Driver::advanceUntil(const std::function<bool()>& condition, std::int64_t limitMs) {
  const std::int64_t end = host->clock().elapsedMs() + limitMs;
  while (!condition()) {
    if (host->clock().elapsedMs() >= end) return false;
    frames(1);
  }
  return true;
}

std::int64_t Driver::wallSeconds() const { return (running() ? host->clock().wallMs() : wallMsWhileStopped) / 1000; }

void Driver::setWallSeconds(std::int64_t seconds) {
  wallMsWhileStopped = seconds * 1000;
  if (running()) host->clock().setWallMs(wallMsWhileStopped);
}

std::vector<DisplayObject*> Driver::shown(DisplayObject* within) const {
  std::vector<DisplayObject*> found;
  collectShown(within != nullptr ? *within : stage(), found);
  // Turned round, the list runs from front to back: for a stage holding a with child a1, and then
  // b, it is b, a1, a, stage. The finders rely on this to return the topmost match.
  std::ranges::reverse(found);
  return found;
}

DisplayObject* Driver::findNamed(std::string_view name, DisplayObject* within) const {
  const auto all = shown(within);
  const auto found = std::ranges::find(all, name, &DisplayObject::name);
  return found != all.end() ? *found : nullptr;
}

// An exact match wins even when it lies beneath a partial one: "Send" prefers a lower "Send" to a
// "Send request" on top. Without an exact match the topmost text containing the words is returned,
// or null.
DisplayObject* Driver::findText(std::string_view text, DisplayObject* within) const {
  DisplayObject* containing = nullptr;
  for (DisplayObject* object : shown(within)) {
    const std::string held = textOf(*object);
    if (held == text) return object;
    if (containing == nullptr && held.find(text) != std::string::npos) containing = object;
  }
  return containing;
}

std::vector<std::string> Driver::texts(DisplayObject* within) const {
  std::vector<std::string> all;
  for (const DisplayObject* object : shown(within)) {
    if (std::string text = textOf(*object); !text.empty()) all.push_back(std::move(text));
  }
  return all;
}

void Driver::press(Point point) {
  act([&] { stage().pressPointer(point); });
  frames(1);
}

void Driver::movePointer(Point point) {
  act([&] { stage().movePointer(point); });
  frames(1);
}

void Driver::release() {
  // Lets go where the pointer is now, which after a drag is its end point.
  act([&] { stage().releasePointer(stage().pointerPosition()); });
  frames(1);
}

void Driver::tap(Point point) {
  press(point);
  release();
}

// Taps the centre of the bounds as a user would, so something lying over the object gets the tap
// instead.
void Driver::tap(const DisplayObject* object) {
  if (object == nullptr || object->stage() == nullptr) throw std::runtime_error("The object to tap is not shown");
  tap(object->globalBounds().center());
}

void Driver::tapText(std::string_view text, DisplayObject* within) {
  const DisplayObject* found = findText(text, within);
  if (found == nullptr)
    throw std::runtime_error(fmt::format("\"{}\" is not among: {}", text, join(texts(within), " | ")));
  tap(found);
}

void Driver::tapNamed(std::string_view name, DisplayObject* within) {
  const DisplayObject* found = findNamed(name, within);
  if (found == nullptr) throw std::runtime_error(fmt::format("Nothing named \"{}\" is shown", name));
  tap(found);
}

// The last move lands exactly on the target: from 0 to 100 in 4 steps goes through 25, 50, 75 and
// 100.
void Driver::drag(Point from, Point to, int steps) {
  press(from);
  for (int step = 1; step <= steps; ++step) movePointer(from + (to - from) * step / steps);
  release();
}

void Driver::wheel(Point point, int delta) {
  act([&] { stage().turnWheel(point, delta); });
  frames(1);
}

void Driver::pinch(Point centre, double scale) {
  act([&] { stage().pinch(centre, scale); });
  frames(1);
}

void Driver::type(const std::string& text) {
  act([&] { stage().typeText(text); });
  frames(1);
}

void Driver::key(Key key) {
  act([&] { stage().pressKey(key); });
  act([&] { stage().releaseKey(key); });
  frames(1);
}

// Drawing happens only on request here. The caller gets a copy, which the next render cannot
// change.
Ref<Picture> Driver::screen() {
  host->renderer().render();
  return host->renderer().frame().copy();
}

void Driver::saveScreenshot(const std::string& name) {
  const auto file = paths::screens() / (name + ".png");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << screen()->encodePng();
}

void Driver::throwNotShown(const std::type_info& type) {
  throw std::runtime_error("No " + className(type) + " is shown");
}

void Driver::onProblem(const Problem& problem) {
  const auto mentioned = [&](const std::string& fragment) { return problem.text.find(fragment) != std::string::npos; };
  // Must be worked out before the push below, or every problem would look like a repeat of itself.
  // Only the problem just before counts: A, A, B, A is reported three times.
  const bool isRepeat = !_problems.empty() && _problems.back().text == problem.text;
  _problems.push_back(problem);
  if (!isRepeat && std::ranges::count(expectedKinds, problem.kind) == 0 &&
      std::ranges::none_of(expectedProblems, mentioned))
    ADD_FAILURE() << describe(problem.kind) << problem.text;
}

}  // namespace velmora

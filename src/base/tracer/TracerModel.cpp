/*
 * Keeps each log entry as a finished piece of markup and joins them on demand. Every change goes
 * through store(), which drops the joined text and tells the listeners; log() rebuilds it when
 * next asked.
 */
#include "base/tracer/TracerModel.h"

#include <fmt/format.h>

#include "base/tracer/Tracer.h"
#include "platform/core/Text.h"

namespace velmora {
namespace {

std::string contentText(const Json& content) {
  return content.is_string() ? json::toText(content) : json::dump(content);
}

std::string heading(std::string_view text, int size, Rgb color) {
  // The colour is padded to six digits: 0x0000FF gives #0000FF, where plain hexadecimal would give
  // #FF.
  return fmt::format("+ <u><b><font size='{}' color='#{:06X}'>{}</font></b></u>", size, color, text);
}

std::string titleEntry(const std::string& title, const Json& content) {
  // Content that is not truthy adds no line, so the entry is the heading alone.
  return heading(title, 14, TracerColors::TITLE) + (json::isTruthy(content) ? "\n" + contentText(content) : "");
}

}  // namespace

int TracerModel::add(const std::string& title, const Json& content) {
  const auto index = static_cast<int>(entries.size());
  store(entries.emplace_back(), titleEntry(title, content));
  return index;
}

void TracerModel::appendTo(int index, const Json& content, bool newLine) {
  if (std::string* entry = entryAt(index)) store(*entry, *entry + (newLine ? "\n" : " ") + contentText(content));
}

void TracerModel::update(int index, const std::string& title, const Json& content) {
  if (std::string* entry = entryAt(index)) store(*entry, titleEntry(title, content));
}

void TracerModel::updateContent(int index, const Json& content) {
  if (std::string* entry = entryAt(index))
    store(*entry, entry->substr(0, entry->find('\n')) + "\n" + contentText(content));
}

void TracerModel::error(const std::string& text) {
  store(entries.emplace_back(), " " + heading(text, 16, TracerColors::RED));
}

// The reference holds until the next change, which discards the joined text.
const std::string& TracerModel::log() {
  if (!joined) joined = join(entries, "\n");
  return *joined;
}

std::string* TracerModel::entryAt(int index) {
  return index >= 0 && index < std::ssize(entries) ? &entries[static_cast<std::size_t>(index)] : nullptr;
}

void TracerModel::store(std::string& entry, std::string text) {
  entry = std::move(text);
  // Must come before the dispatch, because a listener may call log() at once and would get the old
  // text.
  joined.reset();
  changed.dispatch();
}

}  // namespace velmora

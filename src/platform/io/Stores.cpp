#include "platform/io/Stores.h"

#include <fmt/format.h>

#include "platform/core/EventLoop.h"
#include "platform/core/Profile.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"

namespace velmora {
namespace fs = std::filesystem;
namespace {

void setAside(const fs::path& file) {
  const auto aside = unusedPath(fs::path(file).replace_extension(".unreadable"));
  std::error_code error;
  fs::rename(file, aside, error);
  fmt::print(stderr, "velmora: {} cannot be read; {}\n", file.string(),
             error ? error.message() : "it is kept as " + aside.filename().string());
}

}  // namespace

Store::Store(fs::path file) : file(std::move(file)) {
  if (!load(this->file)) load(previousFile());
}

Store::~Store() {
  if (unwritten) write();
}

void Store::flush() {
  unwritten = true;
  service<EventLoop>().afterEvent({this, &Store::finishFlush});
}

bool Store::load(const fs::path& source) {
  std::error_code error;
  if (!fs::exists(source, error)) return false;
  auto parsed = json::parse(readFile(source).value_or(""));
  if (!parsed || !parsed->is_object()) {
    setAside(source);
    return false;
  }
  _data = std::move(*parsed);
  return true;
}

void Store::finishFlush() {
  if (const auto failure = write()) onFailure(*failure);
}

std::optional<std::string> Store::write() {
  const auto error = replaceFile(file, json::dump(_data), previousFile());
  unwritten = static_cast<bool>(error);
  if (!error) return std::nullopt;
  fmt::print(stderr, "velmora: {} cannot be written: {}\n", file.string(), error.message());
  return error.message();
}

fs::path Store::previousFile() const { return fs::path(file).replace_extension(".previous"); }

Store& Stores::open(std::string_view name) {
  auto& store = opened[std::string(name)];
  if (!store) store = make<Store>(service<Profile>().folder() / fmt::format("{}.json", name));
  return *store;
}

}  // namespace velmora

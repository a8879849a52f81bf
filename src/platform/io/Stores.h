// The profile's key-value stores (`service<Stores>()`): one JSON file each, written so that no crash loses it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/Json.h"

namespace velmora {

class Store final : public Object {
 public:
  /// Loads the file. One that cannot be read is set aside, and the one written before it is loaded instead.
  explicit Store(std::filesystem::path file);
  ~Store() override;

  /// An object of the store's keys.
  Json& data() { return _data; }

  /// Makes the data durable before the next event; all flushes of one event become one write.
  void flush();
  /// Hears why a write failed. The old file is then still in place, and the next flush tries again.
  void setFailureListener(const Callback<const std::string&>& listener) { onFailure = listener; }

 private:
  bool load(const std::filesystem::path& source);
  void finishFlush();
  /// The reason of a failure, which has also gone to standard error.
  std::optional<std::string> write();
  std::filesystem::path previousFile() const;

  std::filesystem::path file;
  Json _data = Json::object();
  bool unwritten = false;
  Callback<const std::string&> onFailure;
};

class Stores {
 public:
  /// The store `<profile>/<name>.json`; the same object on every call.
  Store& open(std::string_view name);

 private:
  std::map<std::string, Ref<Store>, std::less<>> opened;
};

}  // namespace velmora

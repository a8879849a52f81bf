// The profile's key-value stores (`service<Stores>()`): one JSON file each, written so that no crash loses it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Json.h"

namespace velmora {

/// Where the stores' files are written (`service<DataDisk>()`). A test puts one in its place that can fill up.
class DataDisk {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  virtual ~DataDisk() = default;
  /// As `replaceFile`.
  virtual std::error_code replace(const std::filesystem::path& file, std::string_view bytes,
                                  const std::filesystem::path& previous);
};

/// What a store's owner makes of the data of a file as it is read.
struct StoreReading {
  /// Why the data cannot be used at all; empty when it can.
  std::string unusable;
  /// Each repair that the reading makes, in a few words.
  std::vector<std::string> repairs;
};
/// May change the data it is given, and then names each change.
using StoreCheck = std::function<StoreReading(Json& data)>;

/// What a store came to as its files were read, when it was not the file written last as it stands.
enum class StoreRecovery {
  NONE,
  /// The file written last could be read only with repairs, and nothing better lay beside it. It is loaded so, and
  /// kept aside as it was.
  READ_WITH_REPAIRS,
  /// The file written last could not be used, or needed repairs while the one before did not; the one before is
  /// loaded, and the other kept aside.
  EARLIER_BROUGHT_BACK,
  /// No file could be used at all; they are kept aside, and the store starts empty.
  NONE_USABLE,
};

class Store final : public Object {
 public:
  /// Loads the best of the file and the one written before it: a whole one over one that needs repairs, the newer
  /// of two alike, and any that can be used over none. A file that cannot be used is set aside, and one that is loaded
  /// with repairs is kept aside as it was, so that nothing the player had is thrown away.
  explicit Store(std::filesystem::path file, StoreCheck check = {});

  /// Writes what is not written yet, at once.
  void close();

  /// An object of the store's keys.
  Json& data() { return _data; }
  /// What was wrong with the files as they were read: each file set aside and each repair.
  const std::vector<std::string>& readingProblems() const { return problems; }
  StoreRecovery recovery() const { return _recovery; }
  /// Keeps a copy of the file as it was read beside it, for a change that the store's owner makes in what it read.
  void keepAsRead(std::string_view why);

  /// Makes the data durable before the next event; all flushes of one event become one write.
  void flush();
  /// Hears why a write failed. The old file is then still in place, and the next flush tries again.
  void setFailureListener(const Callback<const std::error_code&>& listener) { onFailure = listener; }
  /// Hears of the first write that works after a failed one.
  void setRecoveryListener(const Callback<>& listener) { onRecovery = listener; }

 private:
  struct Candidate;

  Candidate read(const std::filesystem::path& source) const;
  void use(Candidate& candidate);
  void setAside(const Candidate& candidate, std::string_view problem);
  void keepCopy(const Candidate& candidate, std::string_view why);
  void finishFlush();
  /// Also says on standard error what went wrong.
  std::error_code write();
  std::filesystem::path previousFile() const;

  std::filesystem::path file;
  StoreCheck check;
  DataDisk& disk;
  Json _data = Json::object();
  std::vector<std::string> problems;
  /// The bytes of the file that was loaded, until a copy of them is kept aside.
  std::string asRead;
  bool copyKept = false;
  StoreRecovery _recovery = StoreRecovery::NONE;
  bool unwritten = false;
  bool failing = false;
  /// A damaged file that could not be set aside, or one that did not read back whole, must not become the previous one.
  bool fileIsDamaged = false;
  Callback<const std::error_code&> onFailure;
  Callback<> onRecovery;
};

class Stores {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  Stores();
  /// The stores write what they hold.
  ~Stores();
  Stores(const Stores&) = delete;
  Stores& operator=(const Stores&) = delete;

  /// The store `<profile>/<name>.json`; the same object on every call. `check` is used by the first.
  Store& open(std::string_view name, const StoreCheck& check = {});

 private:
  std::map<std::string, Ref<Store>, std::less<>> opened;
};

}  // namespace velmora

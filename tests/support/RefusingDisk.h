// A disk for the stores that can be made to refuse every write, as a full disk or a folder that may not be written
// does. The files stay as they were meanwhile.
//
//   const auto disk = std::make_shared<RefusingDisk>();
//   beforeLaunch = [disk] { disk->install(); };
//   disk->refuse(std::errc::no_space_on_device);
#pragma once

#include <memory>
#include <system_error>

#include "platform/core/Runtime.h"
#include "platform/io/Stores.h"

namespace velmora {

class RefusingDisk final : public DataDisk, public std::enable_shared_from_this<RefusingDisk> {
 public:
  std::error_code replace(const std::filesystem::path& file, std::string_view bytes,
                          const std::filesystem::path& previous) override {
    return error ? error : DataDisk::replace(file, bytes, previous);
  }

  /// Into the running runtime, before the game writes anything.
  void install() { Runtime::current().install<DataDisk>(shared_from_this()); }
  void refuse(std::errc reason) { error = std::make_error_code(reason); }
  void accept() { error.clear(); }

 private:
  std::error_code error;
};

}  // namespace velmora

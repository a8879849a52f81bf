// The entries of the debug console, as markup. None is ever removed, and an index outside the list is ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/signals/Signal.h"
#include "platform/core/Json.h"

namespace velmora {

class TracerModel final : public Object {
 public:
  Signal changed{this};

  int add(const std::string& title, const Json& content);
  void appendTo(int index, const Json& content, bool newLine);
  void update(int index, const std::string& title, const Json& content);
  void updateContent(int index, const Json& content);
  void error(const std::string& text);

  /// All entries, a line break between them.
  const std::string& log();

 private:
  std::string* entryAt(int index);
  void store(std::string& entry, std::string text);

  std::vector<std::string> entries;
  std::optional<std::string> joined;
};

}  // namespace velmora

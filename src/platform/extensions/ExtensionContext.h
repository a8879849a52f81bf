// The bridge to native extensions: named calls go in, status events come back.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Json.h"

namespace velmora {

class StatusEvent final : public Event {
 public:
  static constexpr EventType<StatusEvent> STATUS{"status"};

  StatusEvent(EventType<StatusEvent> type, std::string code, std::string level)
      : Event(type), code(std::move(code)), level(std::move(level)) {}

  const std::string code;
  const std::string level;
};

class ExtensionContext : public EventDispatcher {
 public:
  /// The extension's one context. Empty for an unknown extension, and for any while extensions are off.
  static Ref<ExtensionContext> create(std::string_view identifier, std::string_view contextType);

  /// Throws for a function that the extension lacks.
  Json call(std::string_view function, const Json::array_t& arguments = {});

 protected:
  /// A native function that answers; it is given the array of its arguments.
  void defineQuery(std::string_view name, std::function<Json(const Json&)> function);
  void defineAction(std::string_view name, const std::function<void(const Json&)>& function);
  /// Sends a status event once the current event is over.
  void report(std::string code, std::string level = {});

 private:
  std::map<std::string_view, std::function<Json(const Json&)>> functions;
};

}  // namespace velmora

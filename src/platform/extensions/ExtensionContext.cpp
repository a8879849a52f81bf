/*
 * Connects an extension's names to the local class that answers for it. create() looks up the
 * identifier and context type in a fixed table and shares the matching service. Such a class
 * registers its functions with defineQuery() or defineAction(), and call() finds them by name.
 * Status events go the other way, from report() through the event loop to the listeners.
 */
#include "platform/extensions/ExtensionContext.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/EventLoop.h"
#include "platform/core/Runtime.h"
#include "platform/extensions/LocalBilling.h"
#include "platform/extensions/LocalMailComposer.h"
#include "platform/extensions/LocalNetwork.h"
#include "platform/extensions/LocalNotifications.h"
#include "platform/extensions/LocalToolkit.h"
#include "platform/host/LaunchOptions.h"

namespace velmora {
namespace {

struct Extension {
  std::string_view identifier;
  std::string_view contextType;
  ExtensionContext& (*nativeSide)();
};

// Gives every class the same plain function type for the table. The service is asked for only when
// create() finds its entry.
template <class NativeSide>
ExtensionContext& local() {
  return service<NativeSide>();
}

constexpr std::array EXTENSIONS = {
    Extension{"com.quorvane.mobile.mailHelper", "MailHelperContext", &local<LocalMailComposer>},
    Extension{"com.quorvane.mobile.networkStatus", "NetworkStatusContext", &local<LocalNetwork>},
    Extension{"com.quorvane.mobile.notification", "LocalNotificationsContext", &local<LocalNotifications>},
    Extension{"com.quorvane.mobile.toolkit", "ToolkitContext", &local<LocalToolkit>},
    Extension{"com.quorvane.mobile.iabextension", "IABExtension", &local<LocalBilling>},
};

}  // namespace

Ref<ExtensionContext> ExtensionContext::create(std::string_view identifier, std::string_view contextType) {
  if (!service<LaunchOptions>().extensions) return nullptr;
  for (const auto& extension : EXTENSIONS) {
    if (extension.identifier == identifier && extension.contextType == contextType)
      return share(&extension.nativeSide());
  }
  return nullptr;
}

Json ExtensionContext::call(std::string_view function, const Json::array_t& arguments) {
  const auto found = functions.find(function);
  if (found == functions.end()) throw std::invalid_argument(fmt::format("No native function {}", function));
  // The function always gets a JSON array, an empty one when there are no arguments.
  return found->second(Json(arguments));
}

void ExtensionContext::defineQuery(std::string_view name, std::function<Json(const Json&)> function) {
  // The map's key is only a view, so the name's characters must outlive the context, as a
  // literal's do. A second definition replaces the first.
  functions[name] = std::move(function);
}

void ExtensionContext::defineAction(std::string_view name, const std::function<void(const Json&)>& function) {
  // An action is stored as a query whose answer is null.
  defineQuery(name, [function](const Json& arguments) {
    function(arguments);
    return Json();
  });
}

void ExtensionContext::report(std::string code, std::string level) {
  // Posting lets a native function report from within call(): its caller has the answer before any
  // listener runs.
  service<EventLoop>().post(
      {this, [this, code = std::move(code), level = std::move(level)] { emit(StatusEvent::STATUS, code, level); }});
}

}  // namespace velmora

// What the wrappers of native extensions share: they call the extension's context, bear with a missing one, and turn
// its status events into typed events of their own.
#pragma once

#include "platform/extensions/ExtensionContext.h"

namespace velmora {

class ExtensionWrapper : public EventDispatcher {
 public:
  /// Lets go of the context; the wrapper hears and does nothing from then on.
  void dispose();

 protected:
  ExtensionWrapper(std::string_view identifier, std::string_view contextType);

  /// Null, and a diagnostic line, without a context.
  Json call(std::string_view function, const Json::array_t& arguments = {});
  /// Dispatches the typed event of a known code. False leaves the status event to be passed on unchanged.
  virtual bool translate(const StatusEvent& status) = 0;

 private:
  void onStatus(const StatusEvent& status);

  Ref<ExtensionContext> context;
};

}  // namespace velmora

/*
 * Opens the extension's context and listens to its status events, offering each to the subclass
 * through `translate` first and emitting it as a plain status event if the subclass does not know
 * it.
 */
#include "shell/native/ExtensionWrapper.h"

#include <fmt/format.h>

namespace velmora {

ExtensionWrapper::ExtensionWrapper(std::string_view identifier, std::string_view contextType)
    : context(ExtensionContext::create(identifier, contextType)) {
  if (context) context->addEventListener(StatusEvent::STATUS, {this, &ExtensionWrapper::onStatus});
}

void ExtensionWrapper::dispose() {
  // Done while the pointer is still set, since without it the listeners could no longer be
  // reached. The null then sends later calls down the path without a context, and makes a second
  // `dispose` do nothing.
  if (context) context->removeListenersOf(this);
  context = nullptr;
}

Json ExtensionWrapper::call(std::string_view function, const Json::array_t& arguments) {
  if (context) return context->call(function, arguments);
  fmt::print(stderr, "Extension Context is not available when {}\n", function);
  return nullptr;
}

void ExtensionWrapper::onStatus(const StatusEvent& status) {
  if (!translate(status)) emit(StatusEvent::STATUS, status.code, status.level);
}

}  // namespace velmora

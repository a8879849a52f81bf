/*
 * Keeps one runtime per thread and its services in numbered slots, and ends them in reverse order
 * of creation.
 */
#include "platform/core/Runtime.h"

#include <atomic>
#include <stdexcept>

#include "platform/core/Callback.h"
#include "platform/core/Text.h"

namespace velmora {
namespace {

thread_local Runtime* currentRuntime = nullptr;

}  // namespace

Runtime::Runtime() {
  if (currentRuntime != nullptr) throw std::logic_error("This thread already has a runtime");
  currentRuntime = this;
}

Runtime::~Runtime() {
  Lifeline::cutAll();
  Object::collectGarbage();
  while (!creationOrder.empty()) {
    const std::size_t slot = creationOrder.back();
    creationOrder.pop_back();
    // The slot is emptied first, so a service is no longer found while it ends. One made meanwhile
    // joins `creationOrder` and is ended by this loop too.
    std::exchange(services[slot], nullptr).reset();
    Object::collectGarbage();
  }
  currentRuntime = nullptr;
}

Runtime& Runtime::current() {
  if (currentRuntime == nullptr) throw std::logic_error("There is no runtime");
  return *currentRuntime;
}

std::size_t Runtime::nextSlot() {
  static std::atomic<std::size_t> count;
  return count++;
}

void Runtime::throwMissing(const std::type_info& type) {
  throw std::logic_error("No " + className(type) + " has been installed, and it has no default of its own");
}

void* Runtime::store(std::size_t slot, std::shared_ptr<void> service) {
  if (slot >= services.size()) services.resize(slot + 1);
  // A replacement keeps its predecessor's place: after A, B and a new A, B still ends first.
  if (!services[slot]) creationOrder.push_back(slot);
  services[slot] = std::move(service);
  return services[slot].get();
}

}  // namespace velmora

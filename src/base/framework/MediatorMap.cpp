/*
 * Creates, registers and removes mediators, prompted by the view announcements captured at the
 * context view or by direct calls. The view's class selects a mapping, which builds the mediator;
 * its fields are filled, then registration publishes it in the injector, hands it the view and
 * starts it. On removal the registration leaves the list first, and then the mediator is stopped,
 * loses its view and is unmapped.
 */
#include "base/framework/MediatorMap.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/framework/ContextError.h"
#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/IInjector.h"
#include "platform/core/Text.h"
#include "platform/display/DisplayObject.h"

namespace velmora {

MediatorMap::MediatorMap(DisplayObject* contextView, IInjector* injector)
    : contextView(contextView), injector(injector) {
  contextView->addEventListener(FrameworkViewEvent::VIEW_ADDED, {this, &MediatorMap::onViewAdded}, {.capture = true});
  contextView->addEventListener(FrameworkViewEvent::VIEW_REMOVED, {this, &MediatorMap::onViewRemoved},
                                {.capture = true});
}

void MediatorMap::addMapping(std::type_index viewClass, MappingConfig config) {
  if (isMapped(viewClass)) {
    throw ContextError(
        fmt::format("{} - [class {}]", ContextError::E_MEDIATORMAP_OVR, className(*config.mediatorClass)));
  }
  // Read before config is moved into the table.
  const bool autoCreate = config.options.autoCreate;
  mappings.emplace(viewClass, std::move(config));
  // The context view never hears its own announcement.
  DisplayObject& root = *contextView;
  if (autoCreate && root.stage() != nullptr && viewClass == typeid(root)) createMediator(&root);
}

IMediator* MediatorMap::createMediator(Object* view) {
  // A view that already has a mediator gets the same one back, so a repeated announcement does not
  // start a second.
  if (IMediator* existing = retrieveMediator(view)) return existing;
  const MappingConfig* config = mappingOf(*view);
  if (config == nullptr) return nullptr;

  // A mediator that outlives its view's absence must not be what keeps that view alive.
  const auto hold = config->options.autoRemove ? HeldInstance::Hold::KEEP : HeldInstance::Hold::OBSERVE;
  std::vector<HeldInstance> typedViews;
  // Fields are matched by exact key, so a view mapped as two classes is offered as two extras.
  for (const auto& viewAs : config->typedViewClasses) typedViews.emplace_back(viewAs(view), hold);

  // Owned by this local until registration shares it. If fill throws for a missing mapping,
  // nothing has been registered yet.
  const Ref<IMediator> mediator = config->create();
  injector->fill(*mediator, typedViews);
  registerInstance(view, mediator.get(), config->mediatorKey);
  return mediator.get();
}

void MediatorMap::registerInstance(Object* view, IMediator* mediator, std::type_index mediatorKey) {
  // Clears out entries whose view has died and any earlier entry for this view, so a view has at
  // most one.
  std::erase_if(registrations, [&](const Registration& other) { return !other.view || other.view == view; });
  const MappingConfig* config = mappingOf(*view);
  // The flag is copied, so removing the mapping later does not change it. A view without a mapping
  // gets false, and its mediator stays until removeMediator is called.
  registrations.push_back({view, share(mediator), mediatorKey, config != nullptr && config->options.autoRemove});
  // The cast to void gives the address of the complete object, wherever its IMediator base lies,
  // as Inject later casts that address straight to the mapped class.
  injector->mapInstance({.key = mediatorKey, .pointer = dynamic_cast<void*>(mediator), .object = mediator});
  mediator->setViewComponent(view);
  mediator->preRegister();
}

IMediator* MediatorMap::removeMediator(IMediator* mediator) {
  const auto found =
      std::ranges::find_if(registrations, [&](const Registration& other) { return other.mediator == mediator; });
  if (found == registrations.end()) return mediator;
  // Moving the entry out keeps the mediator alive to the end of this method. Erasing it before
  // preRemove means that a nested removal finds nothing, and that changes to the list meanwhile
  // cannot upset the iterator.
  const Registration removed = std::move(*found);
  registrations.erase(found);
  mediator->preRemove();
  mediator->setViewComponent(nullptr);
  injector->unmapKey(removed.mediatorKey);
  return mediator;
}

IMediator* MediatorMap::retrieveMediator(const Object* view) const {
  const Registration* registration = registrationOf(view);
  return registration == nullptr ? nullptr : registration->mediator.get();
}

bool MediatorMap::hasMediator(const IMediator* mediator) const {
  return std::ranges::any_of(registrations, [&](const Registration& other) { return other.mediator == mediator; });
}

const MediatorMap::MappingConfig* MediatorMap::mappingOf(const Object& view) const {
  // This is the view's exact run-time class, so a view derived from a mapped class finds no
  // mapping.
  const auto found = mappings.find(typeid(view));
  return found == mappings.end() ? nullptr : &found->second;
}

const MediatorMap::Registration* MediatorMap::registrationOf(const Object* view) const {
  const auto found = std::ranges::find_if(registrations, [&](const Registration& other) { return other.view == view; });
  // The handle of a dead view reads as null, so a null argument could otherwise match its entry.
  return view == nullptr || found == registrations.end() ? nullptr : &*found;
}

void MediatorMap::onViewAdded(const FrameworkViewEvent& event) {
  const MappingConfig* config = mappingOf(*event.view());
  if (config != nullptr && config->options.autoCreate) createMediator(event.view());
}

void MediatorMap::onViewRemoved(const FrameworkViewEvent& event) {
  const Registration* registration = registrationOf(event.view());
  if (registration != nullptr && registration->autoRemove) removeMediator(registration->mediator.get());
}

}  // namespace velmora

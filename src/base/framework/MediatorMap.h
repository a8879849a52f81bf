// The tables behind IMediatorMap. It hears the announcements of the views strictly inside the context view.
#pragma once

#include <map>

#include "base/framework/IMediatorMap.h"

namespace velmora {

class DisplayObject;
class FrameworkViewEvent;
class IInjector;

class MediatorMap final : public IMediatorMap {
 public:
  MediatorMap(DisplayObject* contextView, IInjector* injector);

  IMediator* createMediator(Object* view) override;
  IMediator* removeMediator(IMediator* mediator) override;
  IMediator* retrieveMediator(const Object* view) const override;
  bool hasMediator(const IMediator* mediator) const override;

 private:
  // Owns the mediator but only watches the view. An entry may therefore outlast its view, until
  // the next registration sweeps it out.
  struct Registration {
    Weak<Object> view;
    Ref<IMediator> mediator;
    std::type_index mediatorKey;
    bool autoRemove;
  };

  void addMapping(std::type_index viewClass, MappingConfig config) override;
  // Mediators already running are left as they are; only views that come later are affected.
  void removeMapping(std::type_index viewClass) override { mappings.erase(viewClass); }
  bool isMapped(std::type_index viewClass) const override { return mappings.contains(viewClass); }
  void registerInstance(Object* view, IMediator* mediator, std::type_index mediatorKey) override;

  // Points into the map, so it holds until the mapping of that class is removed.
  const MappingConfig* mappingOf(const Object& view) const;
  // Points into the vector, so it must not be used after a registration is added or removed.
  const Registration* registrationOf(const Object* view) const;
  void onViewAdded(const FrameworkViewEvent& event);
  void onViewRemoved(const FrameworkViewEvent& event);

  Weak<DisplayObject> contextView;
  Weak<IInjector> injector;
  std::map<std::type_index, MappingConfig> mappings;
  std::vector<Registration> registrations;
};

}  // namespace velmora
